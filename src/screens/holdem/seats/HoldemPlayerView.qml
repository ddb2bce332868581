import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

// Measured from the middle of the avatar.
HoldemPlayer {
    id: player

    readonly property var actions: ({
        AllIn: { term: "InGame/148", tone: Theme.red },
        Check: { term: "InGame/144", tone: Qt.darker(Theme.green, 1.2) },
        Call: { term: "InGame/145", tone: Qt.darker(Theme.green, 1.2) },
        Bet: { term: "InGame/158", tone: Theme.blue },
        Raise: { term: "InGame/146", tone: FeltStyle.orange },
        Fold: { term: "InGame/143", tone: Qt.lighter(Theme.line, 1.3) }
    })
    readonly property var effect: actions[betEffect] ?? null
    readonly property bool dimmed: folded || userState !== ""

    onToppedUp: plate.flash(Theme.green)
    onExceededMaxAmount: plate.flash(Theme.red)

    Rectangle {
        anchors.centerIn: parent
        visible: player.winner
        width: FeltStyle.avatarSize + 36
        height: width
        radius: width / 2
        color: Theme.faded(Theme.gold, 0.45)
    }
    AvatarView {
        objectName: "avatar"
        anchors.centerIn: parent
        size: FeltStyle.avatarSize
        clickable: true
        ringColor: player.winner ? Theme.gold : Theme.faded(Theme.text, 0.35)

        Rectangle { anchors.fill: parent; visible: player.dimmed; radius: width / 2; color: Theme.faded(Theme.page, 0.6) }
        Rectangle { anchors.fill: parent; opacity: player.timeOverBlink * 0.75; radius: width / 2; color: "red" }
    }
    TurnGaugeView { id: gauge; anchors.centerIn: parent; visible: false }
    ShotClockView { id: shotClock; anchors.centerIn: parent; visible: false }

    NamePlate {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        name: player.playerName
        flag: player.flag
        amount: player.chip
        dimmed: player.dimmed
        highlighted: player.winner || gauge.visible || shotClock.visible
    }
    Rectangle {
        objectName: "disconnected"
        x: (player.leftPlayer ? -58 : 58) - width / 2
        y: -44
        visible: player.disconnected
        width: 48
        height: width
        radius: width / 2
        color: Theme.red

        Icon { anchors.centerIn: parent; icon: "warning"; size: 32 }
    }

    // Above open cards, which cover the avatar. Up to four tags stand here, so they are a little smaller than elsewhere.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - (player.handRank !== "" && !player.mine ? 75 : 54)
        spacing: 6

        Tag {
            objectName: "winner"
            visible: player.winner
            height: 36
            text: Tr.term("InGame/137")
            tone: Qt.darker(Theme.gold, 1.3)
            size: 24
            solid: true
        }
        Tag {
            objectName: "action"
            visible: player.effect !== null
            height: 36
            text: player.effect ? Tr.term(player.effect.term) : ""
            tone: player.effect ? player.effect.tone : Theme.line
            size: 24
            solid: true
        }
        Tag {
            objectName: "state"
            visible: player.userState !== ""
            height: 36
            text: Tr.term(player.userState)
            tone: Theme.line
            size: 24
            solid: true
        }
        Tag {
            objectName: "odds"
            visible: player.odds !== ""
            height: 36
            text: player.odds
            tone: player.bestOdds ? Qt.darker(Theme.green, 1.2) : Theme.line
            size: 24
            solid: true
        }
    }
    Rectangle {
        x: (player.mine ? 296 : 0) - width / 2
        y: player.mine ? 122 : 138
        visible: player.handRank !== ""
        width: rank.implicitWidth + 28
        height: player.mine ? 44 : 32
        radius: height / 2
        color: Qt.tint(Theme.page, Theme.faded(Theme.gold, 0.2))

        Label { id: rank; objectName: "handRank"; anchors.centerIn: parent; text: player.handRank; color: Theme.gold; size: player.mine ? 26 : 21; bold: true }
    }

    // Another player's open cards cover the avatar, so there it stands in for the stack, which is about to change.
    PlayerWinAmountView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: player.mine ? 40 : 130
        width: Math.max(implicitWidth, player.mine ? 0 : plate.width - 12)
        height: 48
        rise: 38
    }
    ChatMacroView {
        x: -tailX
        y: -60 - height
        tailX: player.leftPlayer ? Math.min(100, width / 2) : width - Math.min(100, width / 2)
    }
}
