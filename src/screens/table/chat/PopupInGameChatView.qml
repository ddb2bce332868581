import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Table

PopupInGameChat {
    id: popup

    PopupFrame {
        title: Tr.term("Table/Chat")
        cardWidth: 1000
        spacing: Theme.gap

        GridLayout {
            columns: 7
            columnSpacing: 0
            rowSpacing: 0

            Repeater {
                model: popup.emotes

                EmoteButton {
                    required property int modelData

                    Layout.fillWidth: true
                    chatId: modelData
                }
            }
        }
        Divider {}
        ScrollColumn {
            GridLayout {
                columns: 2
                columnSpacing: 16
                rowSpacing: 16

                Repeater {
                    model: popup.macros

                    SendChat {
                        id: macro

                        required property int modelData

                        objectName: "chat" + chatId
                        Layout.fillWidth: true
                        implicitHeight: 96
                        chatId: modelData

                        Button { anchors.fill: parent; compact: true; size: 32; text: macro.text; onClicked: macro.OnClick() }
                    }
                }
            }
        }
    }
}
