import QtQuick
import Corvane.Tournament
import Corvane.Ui

PopupTournamentRankListAdapter {
    id: page

    component RankRow: SheetRow {
        required property var row

        width: page.width
        shares: header.shares
        cells: [row.rank, row.nick, row.chip]
        isMarked: row.isMine ?? false
        textColor: row.isOut ? "#737373" : Theme.text
    }

    SheetRow {
        id: header

        width: parent.width
        isHeader: true
        shares: [0.2, 0.38, 0.42]
        cells: ["Mtt/Place", "Mtt/Player", "Mtt/Stack"].map(term => Tr.term(term))
    }
    List {
        id: list

        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 8
        emptyIcon: "friends"
        model: page.rows
        delegate: RankRow { objectName: isMarked ? "mine" : "player" }
    }
    RankRow {
        // Where the player's own row is, from the top of the view.
        readonly property real place: page.myIndex * (height + list.spacing) - (list.contentY - list.originY)
        readonly property bool isAbove: place < 0

        objectName: isAbove ? "pinnedAbove" : "pinnedBelow"
        y: list.y + (isAbove ? 0 : list.height - height)
        visible: page.myIndex >= 0 && (isAbove || place > list.height - height)
        row: page.myRow
    }
}
