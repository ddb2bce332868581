import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupProfile {
    id: profile

    PopupFrame {
        title: Tr.term("Table/Profile")
        spacing: Theme.gap

        RowLayout {
            spacing: 32

            AvatarView {
                objectName: "avatar"
                size: 180
                ringColor: Theme.gold
                mine: profile.isMine
                picture: profile.avatar
            }
            ColumnLayout {
                spacing: 8

                Label { objectName: "nick"; Layout.fillWidth: true; text: profile.nick; size: 50; bold: true }
                Label { objectName: "gold"; visible: profile.isMine; text: profile.gold; color: Theme.gold; size: Theme.heading; bold: true }
                CheckBox {
                    objectName: "mute"
                    visible: profile.isTableMate
                    text: Tr.term("Profile/Mute")
                    size: 32
                    isOn: profile.muted
                    onToggled: on => profile.SetMuted(on)
                }
            }
            IconButton {
                objectName: "changeAvatar"
                visible: profile.canChangeAvatar
                icon: "edit"
                tint: Theme.text
                onClicked: profile.OnClickChangeAvatar()
            }
        }
        ProfileStats { visible: profile.isPublicProfile; profile: profile }
        ColumnLayout {
            objectName: "private"
            Layout.margins: 80
            visible: !profile.isPublicProfile
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; icon: "lock"; size: 120; tint: Theme.muted }
            Label { Layout.fillWidth: true; text: Tr.term("Profile/Private"); color: Theme.muted; centered: true }
        }
        GridLayout {
            objectName: "actions"
            visible: profile.isTableMate
            enabled: !profile.disableAction
            columns: 5
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                model: profile.actions

                Pressable {
                    id: action

                    required property var row

                    objectName: "action" + row.id
                    Layout.fillWidth: true
                    implicitHeight: 144
                    enabled: row.usable
                    onClicked: profile.OnClickAction(row.id)

                    Panel { anchors.fill: parent; color: Theme.raised; radius: Theme.radiusSmall }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 84; height: 84; name: "action_" + action.row.id }
                    Caption { y: 100; width: parent.width; text: action.row.label; centered: true }
                }
            }
        }
    }
}
