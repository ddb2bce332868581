import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// `Slider { maximum: s.most; value: s.amount; onMoved: value => s.SetAmount(value) }`
SliderBase {
    id: slider

    readonly property real position: maximum > minimum
                                     ? Math.max(0, Math.min(1, (value - minimum) / (maximum - minimum))) : 0
    readonly property bool pressed: area.pressed
    signal released

    Layout.fillWidth: true
    implicitHeight: 100
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 14
        radius: height / 2
        color: Theme.line

        Rectangle { width: handle.x + handle.width / 2; height: parent.height; radius: height / 2; color: Theme.gold }
    }
    Rectangle {
        id: handle
        anchors.verticalCenter: parent.verticalCenter
        x: slider.position * (slider.width - width)
        width: 68
        height: width
        radius: width / 2
        color: Theme.text
        scale: area.pressed ? 1.15 : 1
    }
    MouseArea {
        id: area

        function follow() {
            slider.MoveTo((mouseX - handle.width / 2) / (width - handle.width))
        }

        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: follow()
        onPositionChanged: follow()
        onReleased: slider.released()
    }
}
