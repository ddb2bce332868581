import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A player's cards and result, under the pot's heading when they are its first.
ColumnLayout {
    id: item

    required property var row

    objectName: "potRow"
    Layout.fillWidth: true
    spacing: 12

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
        visible: item.row.showDown
        text: Tr.term("History/Showdown")
        size: Theme.heading
        bold: true
        centered: true
    }
    InfoRow {
        visible: item.row.hasSection
        flat: true
        label: item.row.potTitle
        value: item.row.potMoney
        valueColor: Theme.gold
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 2 * Theme.gap
        border.color: item.row.isMe ? Theme.blue : Theme.line

        ColumnLayout {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 16

            RowLayout {
                spacing: 16

                PositionTag { text: item.row.order; solid: item.row.isMe }
                Label { Layout.fillWidth: true; text: item.row.name; bold: true }
                Caption { Layout.maximumWidth: 300; text: item.row.result }
                Label { text: item.row.money; color: item.row.isLoss ? Theme.red : Theme.text; bold: true }
            }
            RowLayout {
                HandCards { cards: item.row.handCards; places: Math.max(2, cards.length); cardWidth: 84 }
                Item { Layout.fillWidth: true }
                HandCards { cards: item.row.boardCards; cardWidth: 84 }
            }
        }
    }
}
