import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Ui

// Who knocked the player out, and whom the player knocked out.
RowLayout {
    id: panel

    required property PopupInGameTournamentResult result

    component Face: Column {
        id: face

        required property var row

        width: 170
        spacing: 4

        AvatarView { anchors.horizontalCenter: parent.horizontalCenter; size: 96; avatarID: face.row.avatarID ?? -1; userKey: face.row.userKey ?? "" }
        Label { width: parent.width; text: face.row.name ?? ""; size: Theme.small; centered: true }
    }
    component Box: Rectangle {
        property alias caption: label.text

        implicitHeight: 224
        radius: Theme.radiusSmall
        color: Theme.raised

        Caption { id: label; x: 8; y: 16; width: parent.width - 2 * x; centered: true }
    }
    component Arrow: IconButton {
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width
    }

    function scrollBy(distance: real) {
        scroll.to = list.originX + Math.max(0, Math.min(list.contentX - list.originX + distance, list.contentWidth - list.width))
        scroll.restart()
    }

    spacing: Theme.gap

    Box {
        objectName: "eliminatedBy"
        implicitWidth: 250
        visible: panel.result.eliMe.name !== undefined
        caption: Tr.term("Mtt/KnockedOutBy")

        Face { anchors.horizontalCenter: parent.horizontalCenter; y: 68; row: panel.result.eliMe }
    }
    Box {
        objectName: "knockouts"
        Layout.fillWidth: true
        caption: panel.result.dropByMeCount

        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: 20; visible: list.count === 0; icon: "friends"; size: 84; tint: Theme.line }
        ListView {
            id: list

            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: Math.min(count * 170, parent.width - Theme.gap)
            height: 140
            clip: true
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            model: panel.result.dropPlayers
            delegate: Face {}
        }
        NumberAnimation { id: scroll; target: list; property: "contentX"; duration: 500; easing.type: Easing.OutQuad }
        Arrow { objectName: "left"; visible: !list.atXBeginning; icon: "back"; onClicked: panel.scrollBy(-list.width / 2) }
        Arrow { objectName: "right"; anchors.right: parent.right; visible: !list.atXEnd; icon: "forward"; onClicked: panel.scrollBy(list.width / 2) }
    }
}
