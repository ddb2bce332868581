import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Holdem

BookBetting {
    id: panel

    objectName: "bookBetting"

    Repeater {
        model: 3

        Pressable {
            id: toggle

            required property int index
            readonly property var face: panel.toggles[index] ?? { shown: false, title: "", amount: "", isOn: false }
            readonly property bool isOn: face.isOn
            readonly property ActionSlot place: ActionSlot { index: toggle.index; mirrored: !panel.isRightHanded }

            objectName: ["bookFold", "bookCall", "bookRaise"][index]
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            visible: face.shown
            onClicked: panel.OnClickToggle(index)

            Panel { anchors.fill: parent; highlighted: toggle.isOn; color: toggle.isOn ? Theme.raised : Theme.surface }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: 12
                spacing: 16

                Rectangle {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 14
                    color: toggle.isOn ? Theme.gold : "transparent"
                    border.width: 3
                    border.color: toggle.isOn ? Theme.gold : Theme.muted

                    Icon { anchors.centerIn: parent; visible: toggle.isOn; icon: "check"; size: 38; tint: Theme.textOnGold }
                }
                ColumnLayout {
                    spacing: 0

                    Label { Layout.fillWidth: true; text: toggle.face.title; color: toggle.isOn ? Theme.gold : Theme.text; size: 38; bold: true }
                    Caption { Layout.fillWidth: true; visible: text !== ""; text: toggle.face.amount; size: 30; fontSizeMode: Text.HorizontalFit }
                }
            }
        }
    }
}
