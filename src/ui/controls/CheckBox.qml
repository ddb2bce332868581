import QtQuick
import Corvane.Ui

// Square on its own, round as one of a group.
Toggle {
    id: toggle

    property alias text: label.text
    property alias size: label.size

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: 88

    Pressable {
        anchors.fill: parent
        pressedScale: 0.98
        onClicked: toggle.Click()

        Rectangle {
            id: box
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: width
            radius: toggle.group ? width / 2 : 14
            color: toggle.isOn ? Theme.gold : "transparent"
            border.width: 3
            border.color: toggle.isOn ? Theme.gold : Theme.muted

            Icon { anchors.centerIn: parent; visible: toggle.isOn; icon: "check"; size: 40; tint: Theme.textOnGold }
        }
        Label { id: label; x: box.width + 20; width: parent.width - x; height: parent.height }
    }
}
