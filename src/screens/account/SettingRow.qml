import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A setting's name, and at the right the controls that are put inside.
Item {
    id: setting

    property alias text: label.text
    default property alias controls: line.data

    Layout.fillWidth: true
    implicitHeight: 112

    children: [
        Panel { anchors.fill: parent; radius: Theme.radiusSmall },
        RowLayout {
            id: line
            anchors.fill: parent
            anchors.leftMargin: 32
            anchors.rightMargin: Theme.gap
            spacing: 16

            Label { id: label; Layout.fillWidth: true; color: setting.enabled ? Theme.text : Theme.muted }
        }
    ]
}
