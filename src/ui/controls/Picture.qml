import QtQuick
import Corvane.Ui

// A picture by name, cut to fill the item and drawn sharp at any window size. It needs a size.
Item {
    id: picture

    property string name
    // Paints every pixel in this colour.
    property color tint: "transparent"
    property real radius: 0
    // Raise it for a picture that is shown enlarged.
    property real resolution: 1
    readonly property real density: UiBridge.pixelScale * resolution

    Image {
        anchors.fill: parent
        source: UiBridge.PictureUrl(picture.name, Qt.size(width * picture.density, height * picture.density),
                                    picture.radius * picture.density, picture.tint)
    }
}
