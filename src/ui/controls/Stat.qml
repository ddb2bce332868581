import QtQuick
import QtQuick.Layouts

// A value under its caption.
ColumnLayout {
    id: stat

    property string label
    property string value
    property color valueColor: Theme.text
    property bool centered: false

    spacing: 4

    Caption { Layout.fillWidth: true; text: stat.label; centered: stat.centered }
    Label {
        Layout.fillWidth: true
        text: stat.value
        color: stat.valueColor
        bold: true
        centered: stat.centered
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
    }
}
