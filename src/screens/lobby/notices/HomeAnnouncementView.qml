import QtQuick
import Corvane.Lobby
import Corvane.Ui

HomeAnnouncement {
    id: ticker

    objectName: "ticker"
    implicitHeight: 84

    Pressable {
        anchors.fill: parent
        pressedScale: 0.985
        onClicked: ticker.OnAnnounceClicked()

        Panel { anchors.fill: parent; radius: height / 2 }
        Icon { anchors.verticalCenter: parent.verticalCenter; x: 28; icon: "megaphone"; size: 44; tint: Theme.gold }
        Item {
            id: lines
            x: 96
            width: parent.width - x - Theme.margin
            height: parent.height
            visible: ticker.showsLines
            clip: true

            Label { objectName: "current"; y: -ticker.roll * height; width: lines.width; height: lines.height; text: ticker.current; size: 32 }
            Label { y: (1 - ticker.roll) * height; width: lines.width; height: lines.height; text: ticker.next; size: 32 }
        }
    }
}
