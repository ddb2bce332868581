import QtQuick
import Corvane.Lobby
import Corvane.Ui

BroadcastNoticeItem {
    id: bar

    // Over the home view's ticker, above the lobby's top bar, and under a table's switch bar.
    readonly property rect frame: [Qt.rect(40, 524, 1000, 84), Qt.rect(40, 2, 1000, 52), Qt.rect(40, 170, 1000, 64)][place]

    objectName: "broadcast"
    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height
    textWidth: first.implicitWidth

    Panel { anchors.fill: parent; radius: height / 2; color: Theme.raised; border.color: Theme.faded(Theme.gold, 0.6) }
    Icon { anchors.verticalCenter: parent.verticalCenter; x: 28; icon: "megaphone"; size: 44; tint: Theme.gold }
    Item {
        x: 96
        width: parent.width - x - Theme.margin
        height: parent.height
        clip: true

        Label { id: first; x: bar.textX; height: parent.height; text: bar.text; color: Theme.gold; size: 32 }
        Label { x: bar.textX + bar.copyDistance; height: parent.height; text: bar.text; color: Theme.gold; size: 32 }
    }
}
