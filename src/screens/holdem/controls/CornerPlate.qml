import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A small plate in a corner of the scene: an icon and a value.
Pressable {
    id: plate

    property alias icon: glyph.icon
    property alias text: label.text
    property color tone: Theme.gold

    implicitWidth: line.implicitWidth + 2 * Theme.gap
    implicitHeight: 76

    Panel { anchors.fill: parent; radius: height / 2; color: Theme.raised }
    RowLayout {
        id: line
        anchors.centerIn: parent
        spacing: 10

        Icon { id: glyph; size: 38; tint: plate.tone }
        Label { id: label; size: 30; bold: true; color: plate.tone }
    }
}
