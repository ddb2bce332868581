import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// An icon over its name. Several in a layout share the width equally.
Pressable {
    id: button

    property alias icon: glyph.icon
    property alias tint: glyph.tint
    property string term
    property color textColor: Theme.muted
    property alias marked: badge.marked

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    pressedScale: 0.92

    Icon { id: glyph; anchors.centerIn: parent; anchors.verticalCenterOffset: -20; tint: button.textColor }
    Badge { id: badge; x: glyph.x + glyph.width - 10; y: glyph.y - 8; scale: 0.85 }
    Caption {
        y: glyph.y + glyph.height + 8
        width: parent.width
        text: Tr.term(button.term)
        color: button.textColor
        centered: true
    }
}
