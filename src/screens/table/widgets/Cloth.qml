import QtQuick
import Corvane.Ui

// A card table from above: its rail, and its cloth lit from the middle.
Item {
    id: cloth

    property int radius: 420
    // Green, blue, red, teal, violet, brown or grey.
    property int shade
    property bool gilded: false
    // The betting line.
    property bool line: true

    readonly property color wood: "#4A3225"
    readonly property var edges: ["#0B4634", "#0E3159", "#4E1420", "#0A4346", "#2F1E5A", "#4A2A10", "#22272F"]
    readonly property var lights: ["#1E8F66", "#2A70B8", "#A5323F", "#178A88", "#6A4AB2", "#A3662A", "#525C6D"]

    component Ring: Rectangle {
        property int inset

        anchors.fill: parent
        anchors.margins: inset
        radius: cloth.radius - inset
        color: "transparent"
        antialiasing: true
    }

    Ring { inset: -8; anchors.topMargin: 4; anchors.bottomMargin: -24; color: Theme.faded("black", 0.3) }
    Ring {
        border.width: 3
        border.color: cloth.gilded ? Theme.gold : Qt.lighter(cloth.wood, 1.4)
        gradient: Gradient {
            GradientStop { position: 0; color: cloth.gilded ? Qt.darker(Theme.gold, 1.9) : cloth.wood }
            GradientStop { position: 1; color: cloth.gilded ? Qt.darker(Theme.gold, 3.4) : "#22150F" }
        }
    }
    Ring {
        inset: 36
        color: cloth.edges[cloth.shade]

        Picture { anchors.fill: parent; name: "felt_light"; radius: parent.radius; tint: cloth.lights[cloth.shade] }
    }
    Ring { inset: 34; border.width: 3; border.color: Theme.faded(Theme.gold, 0.8) }
    Ring {
        inset: 104
        visible: cloth.line
        border.width: 2
        border.color: cloth.gilded ? Theme.faded(Theme.gold, 0.4) : Theme.faded(Theme.text, 0.1)
    }
}
