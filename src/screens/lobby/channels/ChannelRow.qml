import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A ring, Omaha or sit-and-go channel.
Pressable {
    id: entry

    required property var row
    readonly property var grade: [
        { term: "Lobby/Low", chip: "in_chips_10", tone: Theme.green },
        { term: "Lobby/Middle", chip: "in_chips_100", tone: Theme.blue },
        { term: "Lobby/High", chip: "In_Gold_1K", tone: Theme.gold }
    ][row.grade ?? 0]

    objectName: "channel" + row.key
    height: 171
    enabled: row.joinable ?? false
    // A channel out of reach says so by its grade alone; the rest of the row stays readable.
    opacity: 1
    pressedScale: 0.985
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Panel { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap / 2

        Column {
            Layout.preferredWidth: 132
            spacing: 6

            Picture {
                objectName: "grade"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 84
                height: 84
                name: entry.grade.chip
                opacity: entry.enabled ? 1 : 65 / 255
            }
            Label { width: parent.width; text: Tr.term(entry.grade.term); color: entry.grade.tone; size: 26; bold: true; centered: true }
        }
        Stat {
            Layout.preferredWidth: 270
            label: Tr.term(entry.row.isSitGo ? "Lobby/Prize" : "Lobby/Blinds")
            value: entry.row.stakeORprize ?? ""
            valueColor: Theme.gold
        }
        Stat { Layout.preferredWidth: 170; label: Tr.term("Lobby/BuyIn"); value: entry.row.buyin ?? "" }
        Stat { Layout.preferredWidth: 120; label: Tr.term("Lobby/Seats"); value: entry.row.seatMax ?? "" }
        Stat { Layout.preferredWidth: 140; label: Tr.term("Lobby/Players"); value: entry.row.userCount ?? "" }
        Icon { icon: "forward"; size: 44; tint: Theme.muted }
    }
}
