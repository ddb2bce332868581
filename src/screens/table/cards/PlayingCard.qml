import QtQuick
import Corvane.Ui

// The looks of a card, 5 wide to 7 high: a picture on its shadow, which can be turned, greyed and outlined.
Item {
    id: card

    property alias name: picture.name
    property alias resolution: picture.resolution
    // Degrees about the vertical axis.
    property real flip: 0
    property bool gray: false
    property bool lifted: false
    property bool outlined: false
    property color outline: Theme.gold
    readonly property real radius: width * 0.096

    transform: Scale { origin.x: card.width / 2; xScale: Math.cos(card.flip * Math.PI / 180) }

    Rectangle {
        x: card.lifted ? -card.width * 0.05 : -1.5
        y: card.height * (card.lifted ? 0.04 : 0.018)
        width: card.width + 2
        height: card.height
        radius: card.radius
        color: Theme.faded("black", 0.32)
        antialiasing: true
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -card.width * 0.04
        visible: card.outlined
        radius: card.radius - anchors.margins
        color: card.outline
        antialiasing: true
    }
    Picture { id: picture; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        visible: card.gray
        radius: card.radius
        color: Theme.faded("black", 0.5)
        antialiasing: true
    }
}
