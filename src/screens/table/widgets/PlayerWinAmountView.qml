import QtQuick
import Corvane.Ui
import Corvane.Table

// Centre it on the seat: its width follows the text.
PlayerWinAmount {
    id: win

    implicitWidth: label.implicitWidth + 40
    implicitHeight: 64

    Rectangle {
        x: win.offsetX
        y: win.offsetY
        width: win.width
        height: win.height
        visible: win.winAmount !== ""
        radius: height / 2
        color: Theme.gold

        Label { id: label; objectName: "winAmount"; anchors.centerIn: parent; text: win.winAmount; color: Theme.textOnGold; bold: true }
    }
}
