import QtQuick
import Corvane.Ui

// A list of tournament cards, over a model whose keys are the tournaments' ids.
List {
    id: list

    signal tapped(int mttID)

    emptyText: Tr.term("Lobby/NoTournaments")
    emptyIcon: "trophy"
    delegate: Pressable {
        id: entry

        required property var row

        objectName: "tournament"
        width: ListView.view.width
        height: card.implicitHeight
        pressedScale: 0.985
        onClicked: list.tapped(card.mttID)
        // A card that waits to be reused stops its timer.
        ListView.onPooled: visible = false
        ListView.onReused: visible = true

        TournamentItemView { id: card; objectName: "mtt" + mttID; anchors.fill: parent; mttID: Number(entry.row.key ?? 0) }
    }
}
