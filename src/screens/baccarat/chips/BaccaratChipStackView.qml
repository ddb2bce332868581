import QtQuick
import Corvane.Ui
import Corvane.Baccarat

BaccaratChipStack {
    id: pile

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        z: 1
        visible: pile.label !== ""
        width: amount.implicitWidth + 20
        height: 32
        radius: height / 2
        color: pile.isMine ? Theme.gold : Theme.faded(Theme.page, 0.8)

        Label { id: amount; objectName: "pile"; anchors.centerIn: parent; text: pile.label; color: pile.isMine ? Theme.textOnGold : Theme.text; size: 22; bold: true }
    }
}
