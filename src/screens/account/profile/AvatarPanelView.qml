import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

AvatarPanel {
    id: panel

    property string heading
    property alias opensProfile: face.clickable

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: 32

            AvatarView {
                id: face
                objectName: "preview"
                size: 180
                ringColor: Theme.gold
                mine: true

                Picture { anchors.fill: parent; anchors.margins: 3; visible: name !== ""; name: panel.preview; radius: width / 2 }
            }
            Label { objectName: "nick"; Layout.fillWidth: true; text: panel.heading; size: 50; bold: true }
            MainButton {
                objectName: "apply"
                compact: true
                enabled: panel.canApply
                text: Tr.term("Account/Apply")
                onClicked: panel.OnClickApply()
            }
        }
        Grid {
            id: grid

            readonly property real cell: (panel.width - spacing * (columns - 1)) / columns

            columns: 7
            spacing: 14

            Repeater {
                model: panel.choices

                Pressable {
                    id: choice

                    required property var row
                    readonly property bool isPhoto: row.picture === ""

                    objectName: isPhoto ? "photo" : "avatar" + row.id
                    width: grid.cell
                    height: width
                    onClicked: isPhoto ? panel.OnClickPhoto() : panel.ChangeAvatar(row.id)

                    Rectangle { anchors.fill: parent; radius: width / 2; color: choice.row.id === panel.avatarID ? Theme.gold : "transparent" }
                    Rectangle { anchors.fill: picture; radius: width / 2; color: Theme.line }
                    Picture { id: picture; anchors.fill: parent; anchors.margins: 7; name: choice.row.picture; radius: width / 2 }
                    Icon { anchors.centerIn: parent; visible: choice.isPhoto; icon: "camera" }
                }
            }
        }
    }
}
