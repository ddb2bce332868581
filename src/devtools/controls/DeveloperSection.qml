import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A titled group of controls.
Panel {
    id: section

    property string title
    default property alias content: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * column.y
    children: ColumnLayout {
        id: column
        x: 28
        y: 28
        width: section.width - 2 * x
        spacing: 20

        Caption { text: section.title; bold: true }
    }
}
