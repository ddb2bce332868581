import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

PopupTournamentTableListAdapter {
    id: page

    list: tables

    List {
        id: tables
        objectName: "list"
        anchors.fill: parent
        spacing: Theme.gap / 2
        scrollMode: ListView.Center
        emptyIcon: "table"
        model: page.rows
        delegate: Panel {
            id: table

            required property var row
            required property int index
            readonly property var players: row.players ?? []
            readonly property int lineHeight: 64

            objectName: "table" + (index + 1)
            width: page.width
            height: head.height + (players.length > 0 ? players.length * lineHeight + Theme.gap : 0)
            highlighted: row.isMyTable ?? false
            ListView.onPooled: visible = false
            ListView.onReused: visible = true

            RowLayout {
                id: head

                x: 32
                width: parent.width - x - 8
                height: 128
                spacing: Theme.gap

                Label { text: Tr.format("Mtt/Table", [table.index + 1]); bold: true }
                Caption { Layout.fillWidth: true; text: table.row.userCount ?? ""; size: 32 }
                Tag { objectName: "mark"; visible: table.highlighted; text: Tr.term("Mtt/MyTable"); tone: Theme.gold }
                Button { objectName: "watch"; compact: true; icon: "eye"; text: Tr.term("Mtt/Watch"); onClicked: page.OnClickWatch(table.row.key) }
                IconButton {
                    objectName: "unfold"
                    Layout.leftMargin: -Theme.gap / 2
                    flat: true
                    icon: table.row.isUnfold ? "chevron_up" : "chevron_down"
                    onClicked: page.OnClickFold(table.row.key)
                }
            }
            Repeater {
                model: table.players

                SheetRow {
                    required property var modelData
                    required property int index

                    objectName: isMarked ? "mine" : "player"
                    x: Theme.gap / 2
                    y: head.height + index * table.lineHeight
                    width: table.width - 2 * x
                    height: table.lineHeight
                    shares: [0.5, 0.25, 0.25]
                    cells: [modelData.nick, modelData.chip, modelData.bb]
                    isMarked: modelData.isMine
                }
            }
        }
    }
}
