import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

OneOnOneJoin {
    id: keypad

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Label { Layout.fillWidth: true; text: Tr.term("Friends/Join"); size: Theme.heading; bold: true }
        InputFrame {
            active: keypad.isComplete

            Label {
                objectName: "password"
                anchors.fill: parent
                text: keypad.password || Tr.term("Friends/PassHint")
                color: keypad.password ? Theme.gold : Theme.muted
                size: keypad.password ? 64 : Theme.body
                font.letterSpacing: keypad.password ? Theme.gap : 0
                bold: keypad.password !== ""
                centered: true
            }
        }
        GridLayout {
            columns: 3
            rowSpacing: 16
            columnSpacing: 16

            Repeater {
                model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]

                Button {
                    required property int index
                    required property int modelData

                    objectName: "digit" + modelData
                    Layout.row: index / 3
                    Layout.column: modelData === 0 ? 1 : index % 3
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: !keypad.isComplete
                    text: modelData
                    size: 48
                    onClicked: keypad.OnNumberClicked(text)
                }
            }
            Button {
                objectName: "erase"
                Layout.row: 3
                Layout.column: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "close"
                onClicked: keypad.OnEraserClicked()
            }
            MainButton {
                objectName: "enter"
                Layout.row: 3
                Layout.column: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: keypad.isComplete
                text: Tr.term("Friends/Enter")
                onClicked: keypad.OnEnterClicked()
            }
        }
    }
}
