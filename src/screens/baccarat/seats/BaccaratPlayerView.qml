import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Baccarat

// Measured from the middle of the avatar.
BaccaratPlayer {
    id: player

    readonly property int size: isMine ? 132 : 119

    objectName: "spot seat" + seatNum
    x: BaccaratLayout.seat(seatNum).x
    y: BaccaratLayout.seat(seatNum).y

    Spot { name: "leader" + player.seatNum; x: player.seatNum > 4 ? -72 : 72; y: 10 }
    Pressable {
        objectName: "sitDown" + player.seatNum
        anchors.centerIn: parent
        visible: player.canSit
        width: 144
        height: width
        onClicked: player.OnClickSitDown()

        EmptySeat { anchors.fill: parent; icon: "plus"; text: Tr.term("Felt/Sit"); tone: Theme.gold }
    }
    Item {
        objectName: "seat" + player.seatNum
        visible: player.isTaken

        Rectangle {
            anchors.centerIn: parent
            visible: player.winEffect || player.seatEffect < 1
            width: player.size + (player.winEffect ? 36 : 120 * player.seatEffect)
            height: width
            radius: width / 2
            color: Theme.faded(Theme.gold, player.winEffect ? 0.5 : 1 - player.seatEffect)
        }
        AvatarView {
            objectName: "avatar"
            anchors.centerIn: parent
            size: player.size
            avatarID: player.avatarID
            userKey: player.userKey
            clickable: true
            ringColor: player.isMine || player.winEffect ? Theme.gold : Theme.faded(Theme.text, 0.35)
        }
        NamePlate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 216
            name: player.playerName
            amount: player.chip
            highlighted: player.isMine
        }
        Row {
            objectName: "marks"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -86
            spacing: 4

            Tag { visible: player.ready || player.pass; height: 40; text: Tr.term(player.pass ? "InGame/108" : "Baccarat/Ready"); tone: player.pass ? Theme.line : Qt.darker(Theme.green, 1.2); size: 24; solid: true }
            Tag { visible: player.bookExit; height: 40; text: Tr.term("Baccarat/Leaving"); tone: Theme.red; size: 24; solid: true }
        }
        PlayerWinAmountView { anchors.horizontalCenter: parent.horizontalCenter; y: -30; rise: 56 }
        EmoteView { anchors.centerIn: parent }
        ChatMacroView {
            x: -tailX
            y: -60 - height
            tailX: player.seatNum === 4 ? width / 2 : player.seatNum < 4 ? Math.min(100, width / 2) : width - Math.min(100, width / 2)
        }
    }
}
