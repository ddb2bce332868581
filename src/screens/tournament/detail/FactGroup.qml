import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A panel around a column of rows.
Panel {
    default property alias facts: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + Theme.margin
    children: ColumnLayout {
        id: column

        x: 32
        y: Theme.margin / 2
        width: parent.width - 2 * x
        spacing: 0
    }
}
