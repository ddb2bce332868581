import QtQuick
import QtQuick.Layouts
import Corvane.Ui

Panel {
    id: item

    required property var row

    highlighted: row.isMe
    color: row.isMe ? Theme.raised : Theme.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 32
        spacing: Theme.gap

        Label {
            Layout.preferredWidth: 100
            text: item.row.rankText
            color: item.row.isMe ? Theme.gold : Theme.muted
            bold: true
            centered: true
        }
        AvatarView { size: 88; avatarID: item.row.avatar; userKey: item.row.userKey }
        Label { Layout.fillWidth: true; text: item.row.nick; bold: item.row.isMe }
        Label { text: item.row.point; color: item.row.isMe ? Theme.gold : Theme.text; bold: true }
    }
}
