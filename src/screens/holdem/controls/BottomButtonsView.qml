import QtQuick
import Corvane.Ui
import Corvane.Holdem

// It fills the scene, since the raise gauge reaches up over the table; the bar itself is the lowest 220 pixels.
BottomButtons {
    id: bar

    readonly property ActionSlot place: ActionSlot { index: 0 }

    buttons: ({ Watching: watching, Waiting: waiting, BookBetting: book, Betting: betting, RoundEnd: roundEnd, Away: away })

    Item {
        id: strip
        x: bar.place.x
        y: bar.place.y
        width: parent.width - 2 * x
        height: bar.place.height

        Row {
            id: watching
            objectName: "watching"
            anchors.centerIn: parent
            visible: false
            spacing: 16

            Icon { icon: "eye"; size: 48; tint: Theme.muted }
            Label { height: 48; text: Tr.term("Holdem/Watching"); color: Theme.muted }
        }
        Item {
            id: waiting
            anchors.fill: parent
            visible: false

            WaitBigBlindView { anchors.centerIn: parent }
        }
        RoundEnd {
            id: roundEnd
            anchors.fill: parent
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Button {
                    objectName: "showCards"
                    width: 504
                    height: strip.height
                    enabled: roundEnd.canOpenCards
                    icon: "cards"
                    size: Theme.body
                    text: Tr.term("Holdem/ShowCards")
                    onClicked: roundEnd.OnClickCardOpen()
                }
                Button {
                    objectName: "viewBoard"
                    width: 504
                    height: strip.height
                    visible: roundEnd.hasUnseenBoard
                    enabled: roundEnd.canViewBoard
                    icon: "eye"
                    size: Theme.body
                    text: Tr.term("Holdem/ViewBoard")
                    onClicked: roundEnd.OnClickViewCommunityCards()
                }
            }
        }
        MainButton {
            id: away
            objectName: "imBack"
            anchors.centerIn: parent
            width: 560
            height: strip.height
            visible: false
            icon: "play"
            size: Theme.heading
            text: Tr.term("InGame/61")
            onClicked: bar.OnClickBack()
        }
    }
    BookBettingView { id: book; anchors.fill: parent; visible: false }
    BettingView { id: betting; anchors.fill: parent; visible: false }
}
