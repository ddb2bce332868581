import QtQuick
import Corvane.Table
import Corvane.Holdem

// Measured at a quarter of the size that it is blown up to.
RiverCardAni {
    id: river

    // Where the reveal may show, in the parent's pixels.
    property rect area
    readonly property real cardScale: FeltStyle.magnification / 4

    objectName: "riverReveal"
    back: backHolder
    front: frontHolder
    cardPos: cardAnchor

    // The window of the reveal, blown up: the card creeps out whole inside it, and the cover slides out of it.
    Item {
        id: mask

        objectName: "mask"
        x: (river.area.x - river.x) / 4
        y: (river.area.y - river.y) / 4
        width: river.area.width / 4
        height: river.area.height / 4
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
