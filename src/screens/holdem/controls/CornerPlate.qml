import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A small plate in a corner of the scene: an icon and a value.
Pressable {
    id: plate

    property alias icon: glyph.icon
    property alias text: label.text
    // Our own text with its tags, in place of `text`.
    property string markup
    property color tone: Theme.gold

    implicitWidth: line.implicitWidth + 2 * Theme.gap
    implicitHeight: 76

    Panel { anchors.fill: parent; radius: height / 2; color: Theme.raised }
    RowLayout {
        id: line
        anchors.centerIn: parent
        spacing: 10

        Icon { id: glyph; size: 38; tint: plate.tone }
        Label { id: label; visible: plate.markup === ""; size: 30; bold: true; color: plate.tone }
        RichLabel { objectName: "label"; visible: plate.markup !== ""; markup: plate.markup; wrapMode: Text.NoWrap; size: 30; bold: true; color: plate.tone }
    }
}
