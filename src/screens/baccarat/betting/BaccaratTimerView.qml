import QtQuick
import QtQuick.Shapes
import Corvane.Ui
import Corvane.Baccarat

BaccaratTimer {
    id: timer

    readonly property color tone: isUrgent ? Theme.red : Theme.gold
    readonly property real radius: width / 2 - 14

    objectName: "countdown"
    width: 160
    height: 160

    Rectangle {
        anchors.fill: parent
        visible: timer.alert < 1
        radius: width / 2
        color: Theme.red
        scale: 1 + 0.45 * timer.alert
        opacity: 0.7 * (1 - timer.alert)
        antialiasing: true
    }
    Panel { anchors.fill: parent; radius: width / 2 }
    Item {
        anchors.centerIn: parent
        opacity: timer.ring

        Shape {
            x: -timer.width / 2
            y: -timer.height / 2
            width: timer.width
            height: timer.height
            antialiasing: true

            ShapePath {
                strokeColor: timer.tone
                strokeWidth: 10
                capStyle: ShapePath.RoundCap
                fillColor: "transparent"

                PathAngleArc {
                    centerX: timer.width / 2
                    centerY: timer.height / 2
                    radiusX: timer.radius
                    radiusY: timer.radius
                    startAngle: -90
                    sweepAngle: -360 * timer.timeGauge
                }
            }
        }
        Item {
            rotation: -360 * timer.timeGauge

            Rectangle { x: -13; y: -timer.radius - 13; width: 26; height: 26; radius: 13; color: Theme.text; opacity: timer.halo; antialiasing: true }
        }
    }
    Label { anchors.centerIn: parent; text: timer.number; color: timer.isUrgent ? Theme.red : Theme.text; size: 64; bold: true }
}
