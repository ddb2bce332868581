import QtQuick
import Corvane.Ui

// A tab with a text or a picture.
ToggleEx {
    id: toggle

    property alias size: label.size

    implicitWidth: sprite ? 240 : label.implicitWidth + 2 * Theme.margin
    implicitHeight: 96

    Pressable {
        anchors.fill: parent
        enabled: !toggle.isDisable
        onClicked: toggle.Click()

        Panel {
            anchors.fill: parent
            radius: Theme.radiusSmall
            highlighted: toggle.showsOn
            color: toggle.showsOn ? Theme.faded(Theme.gold, 0.14) : toggle.showsOff ? Theme.raised : Theme.surface
        }
        Picture { anchors.fill: parent; anchors.margins: 8; name: toggle.sprite; radius: Theme.radiusSmall - 8 }
        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Theme.gap)
            text: toggle.text
            color: toggle.showsOn ? Theme.gold : Theme.muted
            size: 32
            bold: true
        }
    }
}
