import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

CardBackPanel {
    id: panel

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        spacing: 16

        SectionTitle { text: Tr.term("Account/CardBack") }
        Row {
            spacing: Theme.gap

            Repeater {
                model: panel.designs

                Pressable {
                    id: design

                    required property var row

                    objectName: "cardBack" + row.id
                    width: 190
                    height: 264
                    onClicked: panel.Choose(row.id)

                    Panel { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised; highlighted: design.row.id === panel.current }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 130; height: 182; name: design.row.picture }
                    TimerView {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 216
                        type: CountdownTimer.Item
                        countDownTo: design.row.expiresAt ?? new Date(NaN)
                        color: Theme.muted
                        size: 26
                    }
                }
            }
        }
    }
}
