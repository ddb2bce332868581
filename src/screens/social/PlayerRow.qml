import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// Another player in a list. `row` gives nick, userKey and avatar; what is put inside stands at the right.
Item {
    id: player

    required property var row
    property alias details: names.data
    default property alias controls: line.data

    objectName: "player_" + row.nick
    implicitHeight: 160
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    children: [
        Panel { anchors.fill: parent },
        RowLayout {
            id: line
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            AvatarView {
                objectName: "avatar"
                size: 108
                avatarID: player.row.avatar ?? -1
                userKey: player.row.userKey ?? ""
                clickable: true
            }
            ColumnLayout {
                id: names
                spacing: 4

                Label { objectName: "nick"; Layout.fillWidth: true; text: player.row.nick ?? ""; size: 40; bold: true }
            }
        }
    ]
}
