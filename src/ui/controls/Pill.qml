import QtQuick
import Corvane.Ui

// A toggle for filters and short choices.
Toggle {
    id: toggle

    property alias text: label.text
    property alias size: label.size

    implicitWidth: label.implicitWidth + 60
    implicitHeight: 84

    Pressable {
        anchors.fill: parent
        onClicked: toggle.Click()

        Panel {
            anchors.fill: parent
            radius: height / 2
            highlighted: toggle.isOn
            color: toggle.isOn ? Theme.faded(Theme.gold, 0.14) : Theme.raised
        }
        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Theme.gap)
            color: toggle.isOn ? Theme.gold : Theme.muted
            size: 32
            font.weight: Font.DemiBold
        }
    }
}
