import QtQuick
import Corvane.Ui

// One line of a list with columns. The last column is set to the right.
Rectangle {
    id: line

    // For each column, its share of the width.
    property var shares: []
    property var cells: []
    property bool isHeader: false
    property bool isMarked: false
    property color textColor: isHeader ? Theme.muted : isMarked ? Theme.gold : Theme.text

    height: isHeader ? 56 : 88
    radius: Theme.radiusSmall
    color: isHeader ? "transparent" : isMarked ? Qt.tint(Theme.surface, Theme.faded(Theme.gold, 0.14)) : Theme.surface
    border.width: isMarked ? 3 : 0
    border.color: Theme.gold
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Row {
        id: columns

        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32

        Repeater {
            model: line.shares.length

            Label {
                required property int index

                width: columns.width * line.shares[index]
                height: columns.height
                text: line.cells[index] ?? ""
                color: line.textColor
                size: line.isHeader ? Theme.small : 34
                bold: line.isMarked
                horizontalAlignment: index === line.shares.length - 1 ? Text.AlignRight : Text.AlignLeft
            }
        }
    }
}
