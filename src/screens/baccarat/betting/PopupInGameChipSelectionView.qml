import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Baccarat

PopupInGameChipSelection {
    id: popup

    PopupFrame {
        title: Tr.term("Baccarat/ChooseChip")
        cardWidth: 1000

        RowLayout {
            spacing: 16

            Repeater {
                model: popup.chips

                Pressable {
                    id: choice

                    required property int index
                    required property var modelData

                    objectName: "chip" + index
                    Layout.fillWidth: true
                    implicitHeight: 240
                    onClicked: popup.OnSelect(index)

                    Panel { anchors.fill: parent; color: Theme.raised; highlighted: choice.modelData.selected }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 120; height: 120; name: choice.modelData.picture }
                    Label {
                        y: 168
                        width: parent.width
                        text: choice.modelData.text
                        color: choice.modelData.selected ? Theme.gold : Theme.text
                        bold: true
                        centered: true
                        fontSizeMode: Text.HorizontalFit
                    }
                }
            }
        }
    }
}
