import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// One line of the in-game menu.
Pressable {
    id: row

    property string icon
    property string text
    property color tone: Theme.text

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    pressedScale: 0.98

    Rectangle { anchors.fill: parent; visible: row.containsPress; radius: Theme.radiusSmall; color: Theme.raised }
    Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; icon: row.icon; tint: row.tone }
    Label { x: 108; width: parent.width - x - Theme.gap; height: parent.height; text: row.text; color: row.tone; size: 40 }
}
