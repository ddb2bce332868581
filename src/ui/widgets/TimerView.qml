import QtQuick
import Corvane.Ui

// A timer as one label. For a caption or big last seconds, bind labels of your own to `title` and `countDown`.
CountdownTimer {
    id: timer

    property color color: type === CountdownTimer.TournamenInfo ? timeColor : Theme.text
    property alias size: label.size
    property alias bold: label.bold
    property alias horizontalAlignment: label.horizontalAlignment

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label { id: label; anchors.fill: parent; visible: !timer.expired; text: timer.time; color: timer.color }
}
