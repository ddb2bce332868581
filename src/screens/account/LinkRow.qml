import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A row that leads to another screen.
Pressable {
    id: link

    property alias icon: glyph.icon
    property alias text: label.text

    Layout.fillWidth: true
    implicitHeight: 112
    pressedScale: 0.985

    Panel { anchors.fill: parent; radius: Theme.radiusSmall }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Icon { id: glyph; size: 48; tint: Theme.gold }
        Label { id: label; Layout.fillWidth: true }
        Icon { icon: "forward"; size: 40; tint: Theme.muted }
    }
}
