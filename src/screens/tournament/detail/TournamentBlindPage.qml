import QtQuick
import Corvane.Tournament
import Corvane.Ui

PopupTournamentBlindListAdapter {
    id: page

    SheetRow {
        id: header

        width: parent.width
        isHeader: true
        shares: [0.18, 0.46, 0.2, 0.16]
        cells: ["Mtt/Level", "Lobby/Blinds", "Felt/Ante", "Mtt/Time"].map(term => Tr.term(term))
    }
    List {
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 8
        scrollMode: ListView.Center
        model: page.rows
        delegate: SheetRow {
            required property var row
            required property int index

            objectName: isMarked ? "current" : "level"
            width: page.width
            shares: header.shares
            cells: [row.level, row.blind, row.ante, row.time]
            isMarked: index + 1 === page.currentBlindUpLevel
        }
    }
}
