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
    readonly property color wood: "#4A3225"
    readonly property color darkWood: "#22150F"
    readonly property color violet: "#8E6BE8"
    readonly property color orange: "#E2862F"

    // By the cloth's colour index: its edge, and the light in its middle.
    readonly property var tableColor: ["#0B4634", "#0E3159", "#4E1420", "#0A4346", "#2F1E5A", "#4A2A10", "#22272F"]
    readonly property var lightColor: ["#1E8F66", "#2A70B8", "#A5323F", "#178A88", "#6A4AB2", "#A3662A", "#525C6D"]
}
