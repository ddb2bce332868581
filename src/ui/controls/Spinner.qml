import QtQuick
import QtQuick.Shapes

Item {
    id: spinner

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 10
        border.color: Theme.line
    }
    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.gold
            strokeWidth: 10
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: spinner.width / 2
                centerY: centerX
                radiusX: centerX - 5
                radiusY: radiusX
                sweepAngle: 100
            }
        }
        NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
    }
}
