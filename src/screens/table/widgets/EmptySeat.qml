import QtQuick
import Corvane.Ui

// What stands at a place without a player.
Rectangle {
    id: seat

    property alias icon: glyph.icon
    property alias text: label.text
    property color tone: Theme.muted

    width: 144
    height: width
    radius: width / 2
    color: Theme.surface
    border.width: 3
    border.color: Theme.faded(tone, 0.7)

    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 26; size: 48; tint: seat.tone }
    Label { id: label; x: 12; y: 78; width: parent.width - 24; color: seat.tone; size: 24; bold: true; centered: true }
}
