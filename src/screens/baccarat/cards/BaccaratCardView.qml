import QtQuick
import Corvane.Table
import Corvane.Baccarat

BaccaratCard {
    id: card

    readonly property real resolution: scale > 1.5 ? BaccaratLayout.squeezeScale : 1

    width: BaccaratLayout.cardSize.width
    height: BaccaratLayout.cardSize.height

    PlayingCard {
        objectName: "face"
        anchors.fill: parent
        visible: card.showsFront
        opacity: card.faceAlpha
        name: visible ? card.cover || card.mainCard : ""
        resolution: card.resolution
        flip: card.flip
        outlined: card.lineEffect
    }
    PlayingCard {
        objectName: "back"
        x: card.backX
        y: card.backY
        width: card.width
        height: card.height
        visible: opacity > 0
        opacity: card.backAlpha
        name: card.backCard
        resolution: card.resolution
        flip: card.flip
    }
}
