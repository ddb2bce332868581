import QtQuick
import Corvane.Ui
import Corvane.Holdem

// Where everything stands on the table. The right half mirrors the left, so each pair of places is written once.
TableLayout {
    id: layout

    component Place: SeatAnchor { handSize: layout.handSize }
    component Low: Place { at: Qt.point(130, 1190); bet: Qt.point(330, 1264); button: Qt.point(286, 1348) }
    component Middle: Place { at: Qt.point(130, 712); bet: Qt.point(330, 714); button: Qt.point(278, 796) }
    component High: Place {
        readonly property bool crowded: layout.seatCount === 9

        at: crowded ? Qt.point(146, 424) : Qt.point(130, 590)
        bet: crowded ? Qt.point(330, 610) : Qt.point(336, 650)
        button: crowded ? Qt.point(292, 506) : Qt.point(284, 728)
    }
    component Top: Place {
        at: Qt.point(layout.seatCount === 9 ? 400 : 340, 272)
        bet: Qt.point(456, 494)
        button: Qt.point(356, 450)
        amountSide: 0
        cardsInward: false
    }

    deckPos: deck
    communityCardPos: board
    onlyPotPos: onlyPot
    mainPotPos: mainPot
    sidePotPos: sidePot
    dealerBtn: dealerButton

    CardFan {
        id: board
        objectName: "board"
        x: 540
        y: 984
        count: 5
        spacing: FeltStyle.cardSize.width + 17

        Repeater {
            model: board.count
            Rectangle {
                required property int index

                x: (index - 2) * board.spacing - width / 2
                y: -height / 2
                z: -1
                width: FeltStyle.cardSize.width - 4
                height: FeltStyle.cardSize.height - 4
                radius: 12
                color: Theme.faded("black", 0.08)
                border.width: 2
                border.color: Theme.faded(Theme.text, 0.1)
            }
        }
    }
    Item { id: onlyPot; objectName: "onlyPot"; x: 540; y: 796 }
    Item { id: mainPot; objectName: "mainPot"; x: 422; y: 796 }
    Item { id: sidePot; objectName: "sidePot"; x: 658; y: 796 }
    Item { id: deck; x: 540; y: 700; scale: 0.52 }
    Picture { id: dealerButton; objectName: "dealerButton"; visible: false; width: 68; height: 68; resolution: 1.3; name: "dealer_button" }

    Top { seatIndex: 4 }
    Top { seatIndex: 5; leftSide: false }
    Place { seatIndex: 9; at: Qt.point(540, 272); bet: Qt.point(540, 510); button: Qt.point(388, 392); amountSide: 0 }
    High { seatIndex: 3 }
    High { seatIndex: 6; leftSide: false }
    Middle { seatIndex: 2 }
    Middle { seatIndex: 7; leftSide: false }
    Low { seatIndex: 1 }
    Low { seatIndex: 8; leftSide: false }
    Place { seatIndex: 0; at: Qt.point(540, 1500); bet: Qt.point(500, 1366); button: Qt.point(410, 1430) }
    Place { seatIndex: 0; mine: true; at: Qt.point(420, 1510); bet: Qt.point(500, 1366); button: Qt.point(400, 1384) }
}
