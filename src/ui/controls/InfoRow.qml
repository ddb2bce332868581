import QtQuick
import QtQuick.Layouts

// A caption on the left; a value, or the controls put inside, on the right.
Rectangle {
    id: row

    property string label
    property string value
    property color valueColor: Theme.text
    property bool flat: false
    default property alias controls: line.data

    Layout.fillWidth: true
    implicitHeight: Math.max(flat ? 68 : 96, line.implicitHeight + (flat ? 0 : Theme.gap))
    radius: Theme.radiusSmall
    color: flat ? "transparent" : Theme.raised
    children: RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: row.flat ? 0 : 32
        anchors.rightMargin: anchors.leftMargin
        spacing: Theme.gap

        Label { Layout.fillWidth: true; text: row.label; color: Theme.muted }
        Label {
            Layout.maximumWidth: row.width * 0.65
            visible: text !== ""
            text: row.value
            color: row.valueColor
            bold: true
        }
    }
}
