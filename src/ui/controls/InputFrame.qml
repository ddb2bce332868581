import QtQuick
import QtQuick.Layouts

// The box around Input and TextArea.
Rectangle {
    property bool active: false

    Layout.fillWidth: true
    implicitHeight: 112
    radius: Theme.radiusSmall
    color: Theme.page
    border.width: Theme.hairline
    border.color: active ? Theme.gold : Theme.line
    opacity: enabled ? 1 : Theme.disabledOpacity
}
