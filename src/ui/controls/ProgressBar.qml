import QtQuick
import QtQuick.Layouts

Rectangle {
    id: bar

    // From 0 to 1.
    property real fill
    property color tone: Theme.gold

    Layout.fillWidth: true
    implicitHeight: 14
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: bar.width * Math.max(0, Math.min(1, bar.fill))
        height: bar.height
        radius: bar.radius
        color: bar.tone
    }
}
