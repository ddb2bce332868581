import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

// One place. Its points are canvas positions on the left half of the table; on the right they are mirrored.
SeatInfo {
    id: place

    // The middle of the avatar, of the bet, and of the dealer button or blind marker.
    property point at
    property point bet
    property point button
    property int handSize: 2
    property bool cardsInward: true
    readonly property int inward: leftSide ? 1 : -1
    readonly property bool twoCards: handSize === 2

    objectName: mine ? "myPlace" : "place" + seatIndex
    x: leftSide ? at.x : 1080 - at.x
    y: at.y
    amountSide: inward
    chipPos: betPoint
    dealerBtnPos: buttonPoint
    dealPos: mine ? ownCards : closedCards
    openPos: mine ? ownCards : openCards

    Item { id: betPoint; objectName: "bet"; x: (place.bet.x - place.at.x) * place.inward; y: place.bet.y - place.at.y; z: -2 }
    Item {
        id: buttonPoint
        x: (place.button.x - place.at.x) * place.inward
        y: place.button.y - place.at.y
        z: -2

        Rectangle {
            anchors.centerIn: parent
            visible: place.blind !== ""
            width: 50
            height: width
            radius: width / 2
            color: place.blind === "SB" ? Theme.blue : place.blind === "BB" ? FeltStyle.orange : FeltStyle.violet
            border.width: 3
            border.color: FeltStyle.ivory

            Label { objectName: "blind"; anchors.centerIn: parent; text: place.blind; size: 21; bold: true }
        }
    }

    // Closed cards peep out from behind the avatar; open ones cover it.
    CardFan {
        id: closedCards
        x: (place.twoCards ? 94 : 96) * (place.cardsInward ? place.inward : -place.inward)
        y: 16
        z: -1
        scale: 0.46
        count: place.handSize
        spacing: place.twoCards ? 52 : 34
        tilt: place.twoCards ? 14 : 9
    }
    CardFan {
        id: openCards
        y: -10
        z: 1
        scale: place.twoCards ? 0.7 : 0.64
        count: place.handSize
        spacing: place.twoCards ? 112 : 74
    }
    CardFan {
        id: ownCards
        x: place.twoCards ? 282 : 316
        y: 2
        z: 1
        scale: place.twoCards ? 1.16 : 1.02
        count: place.handSize
        spacing: place.twoCards ? 106 : 76
        tilt: place.twoCards ? 9 : 4
    }

    Pressable {
        objectName: "sitDown" + place.seatNum
        anchors.centerIn: parent
        visible: place.showSitDown && !place.reserved
        enabled: place.canSitDown
        width: 144
        height: width
        onClicked: place.OnClickSitDown()

        EmptySeat { anchors.fill: parent; icon: "plus"; text: Tr.term("Felt/Sit"); tone: Theme.gold }
    }
    EmptySeat {
        objectName: "reserved"
        anchors.centerIn: parent
        visible: place.reserved
        icon: "clock"
        text: Tr.term("Felt/Reserved")
    }
}
