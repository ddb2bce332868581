import QtQuick

// A round button with an icon, and a badge when there is news.
Pressable {
    id: button

    property alias icon: glyph.icon
    property alias tint: glyph.tint
    property bool flat: false
    property alias marked: badge.marked
    property alias count: badge.count

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    pressedScale: 0.9

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        visible: !button.flat || button.containsPress
        radius: width / 2
        color: Theme.raised
    }
    Icon { id: glyph; anchors.centerIn: parent; size: button.width * 0.45; tint: Theme.muted }
    Badge { id: badge; anchors.right: parent.right; anchors.rightMargin: 4; y: 4 }
}
