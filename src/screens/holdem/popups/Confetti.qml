import QtQuick
import Corvane.Ui

// One shower of paper over the whole item.
Item {
    id: confetti

    property real fallen
    readonly property var tones: [Theme.gold, Theme.green, Theme.blue, Theme.red]

    NumberAnimation on fallen { from: 0; to: 1; duration: 4500; running: confetti.visible }

    Repeater {
        model: 48

        Rectangle {
            required property int index
            // Irrational steps scatter the pieces evenly.
            readonly property real lag: index * 0.7549 % 1

            x: index * 0.618 % 1 * confetti.width + 40 * Math.sin(9 * confetti.fallen + index)
            y: (2.1 * confetti.fallen - lag) * confetti.height - height
            width: 16
            height: 30
            rotation: 40 * index + 900 * confetti.fallen
            color: confetti.tones[index % 4]
        }
    }
}
