import QtQuick
import Corvane.Ui

// AvatarView { size: 96; avatarID: row.avatar; userKey: row.userKey; clickable: true }
Avatar {
    id: avatar

    property int size: Theme.touch
    property color ringColor: Theme.line

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised }
    Picture { anchors.fill: parent; name: avatar.picture; radius: width / 2 }
    Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border.width: 3; border.color: avatar.ringColor }
    Pressable { anchors.fill: parent; visible: avatar.clickable; onClicked: avatar.OnClick() }
}
