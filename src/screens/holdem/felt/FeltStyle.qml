pragma Singleton
import QtQuick

// The measures and colours that only the Hold'em table has.
QtObject {
    // A card on the board; every other anchor scales it.
    readonly property size cardSize: Qt.size(130, 182)
    readonly property real faceResolution: 1.25
    readonly property real backResolution: 0.8
    readonly property real magnification: 3
    readonly property int avatarSize: 132

    readonly property color plate: "#F00B1220"
    readonly property color shade: "#8C040A10"
    readonly property color ivory: "#FCFBF7"
    readonly property color violet: "#8E6BE8"
    readonly property color orange: "#E2862F"
}
