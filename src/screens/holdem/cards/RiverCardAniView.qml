import QtQuick
import Corvane.Table
import Corvane.Holdem

// Measured at a quarter of the size that it is blown up to.
RiverCardAni {
    id: river

    readonly property real cardScale: FeltStyle.magnification / 4

    objectName: "riverReveal"
    back: backHolder
    front: frontHolder
    cardPos: cardAnchor

    Item {
        id: frontHolder

        Item { id: cardAnchor; scale: river.cardScale }
    }
    Item {
        id: backHolder

        PlayingCard {
            anchors.centerIn: parent
            width: FeltStyle.cardSize.width
            height: FeltStyle.cardSize.height
            scale: river.cardScale
            resolution: FeltStyle.magnification
            name: river.backPicture
        }
    }
}
