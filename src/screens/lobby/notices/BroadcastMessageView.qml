import QtQuick
import Corvane.Lobby
import Corvane.Ui

BroadcastMessage {
    id: bar

    // At home it stands in the middle of its parent, and at a table near the top.
    anchors.centerIn: parent
    anchors.verticalCenterOffset: isHomeMode ? 0 : -733
    width: isHomeMode ? 760 : 920
    height: 72
    marquee: line

    Item {
        anchors.fill: parent
        visible: bar.isShown

        Panel { anchors.fill: parent; visible: !bar.isHomeMode; radius: height / 2 }
        Icon { anchors.verticalCenter: parent.verticalCenter; x: 28; icon: "megaphone"; size: 44; tint: Theme.gold }
        MarqueeView { id: line; x: 94; width: parent.width - 110; height: parent.height }
    }
}
