import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

Top {
    id: bar

    required property HomeLobby lobby

    objectName: "top"
    implicitHeight: Theme.touch

    ButtonNoti { id: mail; category: ButtonNoti.Mailbox }
    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap / 2

        Pressable {
            objectName: "me"
            Layout.fillWidth: true
            Layout.fillHeight: true
            pressedScale: 0.98
            onClicked: bar.lobby.OnMeClicked()

            AvatarView { id: avatar; objectName: "avatar"; mine: true }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                x: avatar.width + Theme.gap
                width: parent.width - x
                spacing: 4

                Label { objectName: "nick"; width: parent.width; text: bar.nick; size: Theme.heading; bold: true }
                Label { objectName: "gold"; width: parent.width; text: bar.gold; color: Theme.gold; bold: true }
            }
        }
        IconButton { objectName: "mailbox"; icon: "mail"; marked: mail.marked; onClicked: bar.lobby.OnMailboxClicked() }
        IconButton { objectName: "settings"; icon: "settings"; onClicked: bar.lobby.OnSettingClicked() }
    }
}
