import QtQuick
import Corvane.Ui

// A Hold'em table. A tap unfolds it, to show who sits there and the way in.
GoldTableRow {
    id: entry

    readonly property bool unfolded: row.unfolded ?? false

    height: headHeight + (unfolded ? seats.height + 124 : 0)
    highlighted: unfolded
    showsButtons: unfolded
    underStakes: Tr.term("Gold/Ante") + " " + row.ante

    Pressable {
        objectName: "unfold"
        width: parent.width
        height: entry.headHeight
        pressedScale: 0.985
        onClicked: entry.list.OnClickRow(entry.row.key)

        Label { x: 480; width: 244; height: parent.height; text: entry.row.buyIn ?? ""; bold: true }
        Label { objectName: "players"; x: 740; height: parent.height; text: entry.row.players ?? ""; bold: true }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            icon: entry.unfolded ? "chevron_up" : "chevron_down"
            size: 44
            tint: Theme.muted
        }
    }
    FreeRingTableSeats {
        id: seats
        y: entry.headHeight
        width: parent.width
        visible: entry.unfolded
        seats: entry.row.seats ?? []
        rim: entry.tone
    }
}
