import QtQuick
import Corvane.Tournament
import Corvane.Ui

PopupTournamentPrizeListAdapter {
    id: page

    SheetRow {
        id: header

        width: parent.width
        isHeader: true
        shares: [0.18, 0.6, 0.22]
        cells: ["Mtt/Place", "Lobby/Prize", "Mtt/Share"].map(term => Tr.term(term))
    }
    List {
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 8
        emptyIcon: "trophy"
        model: page.rows
        delegate: SheetRow {
            required property var row

            objectName: "place" + row.rank
            width: page.width
            shares: header.shares
            cells: [row.rank, row.prize, row.rate]
            textColor: row.rank === 1 ? Theme.gold : Theme.text
        }
    }
}
