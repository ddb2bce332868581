import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// One action, under the street's board and pots when it is the street's first.
ColumnLayout {
    id: item

    required property var row
    readonly property color ink: row.isMe ? Theme.blue : Theme.muted

    objectName: "activityRow"
    Layout.fillWidth: true
    spacing: 12

    Panel {
        objectName: "street"
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: 196
        visible: item.row.hasSection

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            ColumnLayout {
                spacing: 8

                Label { Layout.fillWidth: true; text: item.row.roundTitle; size: Theme.heading; bold: true }
                RowLayout {
                    Stat { Layout.preferredWidth: 1; label: Tr.term("Common/320"); value: item.row.mainPotMoney; valueColor: Theme.gold }
                    Stat { Layout.preferredWidth: 1; label: Tr.term("Common/321"); value: item.row.sidePotMoney }
                }
            }
            HandCards { cards: item.row.boardCards; cardWidth: 84 }
        }
    }
    RowLayout {
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        spacing: 16

        PositionTag { text: item.row.order; solid: item.row.isMe }
        Label { Layout.fillWidth: true; text: item.row.name; size: 32; color: item.row.isMe ? Theme.blue : Theme.text }
        Caption {
            Layout.preferredWidth: 130
            text: item.row.action
            color: item.ink
            bold: true
            font.capitalization: Font.AllUppercase
        }
        Figure { text: item.row.bet; color: item.row.isMe ? Theme.blue : Theme.text; bold: true }
        Figure { text: item.row.chip; color: item.ink }
    }

    component Figure: Label {
        Layout.preferredWidth: 180
        size: 32
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
    }
}
