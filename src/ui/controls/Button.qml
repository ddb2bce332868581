import QtQuick
import QtQuick.Layouts

Pressable {
    id: button

    property string text
    // A second, smaller line, such as an amount.
    property string detail
    property string icon
    property color color: Theme.line
    property color textColor: Theme.text
    // The size for a button inside a row.
    property bool compact: false
    property int size: compact ? 30 : 40
    // Shrinks a text that is too long for the button, where cutting it short would hide what tells buttons apart.
    property bool fitText: false

    implicitWidth: Math.max(compact ? 160 : 240, face.implicitWidth + 2 * (compact ? Theme.gap : Theme.margin))
    implicitHeight: compact ? 84 : 128

    Rectangle {
        anchors.fill: parent
        radius: button.compact ? Theme.radiusSmall : Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.color, button.containsPress ? 0.9 : 1.06) }
            GradientStop { position: 1; color: Qt.darker(button.color, button.containsPress ? 1.3 : 1.18) }
        }
    }
    RowLayout {
        id: face
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - Theme.gap)
        spacing: Theme.gap / 2

        Icon { visible: icon !== ""; icon: button.icon; size: button.size * 1.2; tint: button.textColor }
        ColumnLayout {
            visible: button.text !== "" || button.detail !== ""
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: button.text
                color: button.textColor
                size: button.size
                bold: true
                centered: true
                fontSizeMode: button.fitText ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Math.round(button.size * 0.6)
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: button.detail
                color: button.textColor
                size: button.size * 0.8
                centered: true
            }
        }
    }
}
