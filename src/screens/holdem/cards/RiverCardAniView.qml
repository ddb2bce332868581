import QtQuick
import Corvane.Table
import Corvane.Holdem

// Measured at a quarter of the size that it is blown up to.
RiverCardAni {
    id: river

    readonly property real cardScale: FeltStyle.magnification / 4
    readonly property size card: Qt.size(FeltStyle.cardSize.width * cardScale, FeltStyle.cardSize.height * cardScale)

    objectName: "riverReveal"
    back: backHolder
    front: frontHolder
    cardPos: cardAnchor

    // The window of the reveal: the river's own place, and the room above it where the face comes out tilted. The
    // cover leaves it to the right.
    Item {
        id: mask

        objectName: "mask"
        x: -river.card.width / 2
        y: -river.card.height / 2 - 52 - 40
        width: river.card.width
        height: river.card.height + 52 + 40
        clip: river.masked

        Item {
            x: -mask.x
            y: -mask.y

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
    }
}
