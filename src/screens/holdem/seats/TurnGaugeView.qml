import QtQuick
import QtQuick.Shapes
import Corvane.Ui
import Corvane.Holdem

TurnGauge {
    id: gauge

    readonly property real radius: FeltStyle.avatarSize / 2 + 9
    readonly property color tone: fill > 8 / 13 ? Theme.red : Theme.gold

    objectName: "turnGauge"
    width: 2 * radius + 12
    height: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 12
        border.color: Theme.faded(Theme.page, 0.8)
    }
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: gauge.tone
            strokeWidth: 10
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: gauge.width / 2
                centerY: centerX
                radiusX: gauge.radius
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * gauge.fill
            }
        }
    }
    Item {
        anchors.centerIn: parent
        rotation: 360 * gauge.fill
        opacity: gauge.effectAlpha

        Rectangle { x: -18; y: -gauge.radius - 18; width: 36; height: 36; radius: 18; color: gauge.tone; opacity: gauge.flicker }
        Rectangle { x: -8; y: -gauge.radius - 8; width: 16; height: 16; radius: 8; color: Theme.text }
    }
}
