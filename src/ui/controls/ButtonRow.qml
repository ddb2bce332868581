import QtQuick
import QtQuick.Layouts

// Buttons side by side, sharing the width equally.
Item {
    id: row

    default property list<Item> buttons

    Layout.fillWidth: true
    implicitHeight: layout.implicitHeight
    children: RowLayout {
        id: layout
        anchors.fill: parent
        spacing: Theme.gap
        children: row.buttons
    }
    Component.onCompleted: {
        for (let i = 0; i < buttons.length; ++i) {
            buttons[i].Layout.fillWidth = true
            buttons[i].Layout.preferredWidth = 1
        }
    }
}
