pragma Singleton
import QtQuick

// Every colour and measure of the look. Lengths are design pixels, on a canvas of 1080 x 1920.
QtObject {
    readonly property color page: "#0B1220"
    readonly property color pageGlow: "#16223C"
    readonly property color surface: "#151F32"
    readonly property color raised: "#1F2C45"
    readonly property color line: "#2C3B58"
    readonly property color text: "#F2F5FA"
    readonly property color muted: "#93A1BA"
    readonly property color gold: "#F0C05A"
    readonly property color textOnGold: "#251B06"
    readonly property color green: "#2FBF84"
    readonly property color red: "#E5534B"
    readonly property color blue: "#4C8DF6"
    readonly property color felt: "#1E8F66"
    readonly property color feltEdge: "#0B4634"
    readonly property color scrim: "#C0040810"

    readonly property string family: "Inter"
    readonly property string emojiFamily: "Noto Color Emoji"
    readonly property int small: 28
    readonly property int body: 36
    readonly property int heading: 42
    readonly property int title: 54
    readonly property int display: 104

    readonly property int margin: 40
    readonly property int gap: 24
    readonly property int radiusSmall: 20
    readonly property int radius: 28
    readonly property int radiusLarge: 40
    readonly property int touch: 120
    readonly property int hairline: 2

    readonly property int quick: 120
    readonly property real disabledOpacity: 0.4

    function faded(color: color, alpha: real): color {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }
}
