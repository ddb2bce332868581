import QtQuick
import Corvane.Table
import Corvane.Holdem

HoldemCard {
    id: card

    objectName: "card"
    width: FeltStyle.cardSize.width
    height: FeltStyle.cardSize.height

    PlayingCard {
        anchors.fill: parent
        name: card.mainCard
        resolution: card.magnified ? FeltStyle.magnification
                                   : card.faceUp ? FeltStyle.faceResolution : FeltStyle.backResolution
        flip: card.flip
        gray: card.gray
        lifted: card.shadow
        outlined: card.line
    }
}
