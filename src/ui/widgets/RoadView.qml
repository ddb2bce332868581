import QtQuick
import Corvane.Ui

// A Baccarat road that keeps its newest column in view. Give it a size, and as `road` a value of RoadPicture::Of.
Rectangle {
    id: view

    property alias road: picture.road
    property alias style: picture.style
    property alias cellsPerSquare: picture.cellsPerSquare
    // Whether it can be dragged back to the start of the shoe. Otherwise taps go through it.
    property alias interactive: strip.interactive

    function showNewest() {
        glide.to = Math.max(0, picture.width - strip.width)
        glide.restart()
    }

    color: Theme.page
    radius: 8

    Flickable {
        id: strip
        anchors.fill: parent
        contentWidth: picture.width
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        clip: true
        onContentWidthChanged: view.showNewest()
        onWidthChanged: view.showNewest()

        RoadPicture {
            id: picture
            height: view.height
            gridColor: Theme.raised
            density: UiBridge.pixelScale
            font.family: Theme.family
            font.bold: true
            onRoadChanged: view.showNewest()
        }
    }
    NumberAnimation { id: glide; target: strip; property: "contentX"; duration: 50 }
}
