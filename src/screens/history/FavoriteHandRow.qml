import QtQuick
import QtQuick.Layouts
import Corvane.Ui

Pressable {
    id: item

    required property var row
    signal deleteClicked

    objectName: "favorite"
    implicitHeight: 184
    pressedScale: 0.98

    Panel { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 8
        spacing: 12

        HandCards { cards: item.row.cards; cardWidth: 84 }
        ColumnLayout {
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: item.row.money
                color: item.row.isLoss ? Theme.red : Theme.text
                size: Theme.heading
                bold: true
                horizontalAlignment: Text.AlignRight
            }
            Caption { Layout.fillWidth: true; text: item.row.time; horizontalAlignment: Text.AlignRight }
        }
        IconButton {
            objectName: "delete"
            enabled: !item.row.expired
            icon: "trash"
            flat: true
            onClicked: item.deleteClicked()
        }
    }
}
