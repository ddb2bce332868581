import QtQuick
import Corvane.Ui

// Cards side by side, each `{ picture, dim }`. More than `places` of them overlap, so that the width stays.
Item {
    id: fan

    property var cards: []
    property int places: 5
    property real cardWidth: 72
    readonly property real pitch: (implicitWidth - cardWidth) / (Math.max(places, cards.length) - 1)

    implicitWidth: places * (cardWidth + 6) - 6
    implicitHeight: cardWidth * 1.4

    Repeater {
        model: fan.cards

        Picture {
            id: card

            required property int index
            required property var modelData

            objectName: modelData.picture
            x: index * fan.pitch
            width: fan.cardWidth
            height: fan.implicitHeight
            name: modelData.picture

            Rectangle {
                anchors.fill: parent
                visible: card.modelData.dim
                radius: width * 0.09
                color: Theme.faded(Theme.page, 0.62)
            }
        }
    }
}
