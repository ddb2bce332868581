import QtQuick
import Corvane.Ui

// A table seen from above, its seats clockwise from the bottom.
Item {
    id: table

    property var seats: []
    property color rim

    height: 500

    Rectangle {
        id: cloth
        x: 130
        y: 66
        width: table.width - 2 * x
        height: 330
        radius: height / 2
        border.width: 8
        border.color: Qt.darker(table.rim, 1.5)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltEdge }
        }
    }
    Repeater {
        model: table.seats.length

        Item {
            id: seat

            required property int index
            readonly property var player: table.seats[index] ?? ({})
            readonly property bool taken: player.name !== undefined
            readonly property real angle: 2 * Math.PI * index / Math.max(1, table.seats.length)

            objectName: "seat" + (index + 1)
            x: table.width / 2 - 390 * Math.sin(angle) - width / 2
            y: cloth.y + cloth.height / 2 + 184 * Math.cos(angle) - height / 2
            width: 80
            height: width

            Panel { anchors.fill: parent; visible: !seat.taken; radius: width / 2; color: Theme.raised }
            Icon { anchors.centerIn: parent; visible: !seat.taken; icon: "user"; size: 40; tint: Theme.faded(Theme.muted, 0.5) }
            AvatarView { visible: seat.taken; size: seat.width; avatarID: seat.player.avatar ?? -1; userKey: seat.player.userKey ?? "" }
            Tag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: seat.height - 8
                width: Math.min(implicitWidth, 180)
                height: 40
                visible: seat.taken
                text: seat.player.name ?? ""
                size: 24
                tone: Theme.page
                solid: true
            }
        }
    }
}
