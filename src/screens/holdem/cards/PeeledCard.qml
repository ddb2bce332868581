import QtQuick
import Corvane.Ui

// A face-down card whose near edge is folded over, so that the top of its face shows.
Item {
    id: card

    property alias face: facePicture.name
    property alias back: backPicture.name
    // From 0, flat, to 1, turned over.
    property real peel: 0
    readonly property real folded: height * peel
    // The card slides towards the player as it turns, and so ends where it began.
    readonly property real slid: folded * peel

    Item {
        y: card.slid
        width: card.width
        height: card.height - card.folded
        clip: true

        Picture { id: backPicture; width: card.width; height: card.height }
    }
    Item {
        y: card.slid + card.height - 2 * card.folded
        width: card.width
        height: card.folded
        clip: true

        Picture { id: facePicture; width: card.width; height: card.height }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 70
            opacity: 1 - card.peel * card.peel
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.faded("black", 0.4) }
            }
        }
    }
}
