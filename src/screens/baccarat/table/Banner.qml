import QtQuick
import Corvane.Ui

// An announcement, centred on its position.
Item {
    id: banner

    property alias text: label.text
    property alias size: label.size
    property color tone: Theme.line

    Rectangle {
        anchors.centerIn: parent
        width: label.implicitWidth + 1.6 * label.size
        height: 1.8 * label.size
        radius: height / 2
        border.width: 3
        border.color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: banner.tone }
            GradientStop { position: 1; color: Qt.darker(banner.tone, 1.6) }
        }

        Label { id: label; anchors.centerIn: parent; size: 46; bold: true }
    }
}
