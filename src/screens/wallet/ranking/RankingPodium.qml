import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// The first stands in the middle and the second at its left. A step's height and metal go by rank, so ties stand level.
Item {
    id: podium

    property alias model: places.model

    Layout.fillWidth: true
    implicitHeight: 470

    Repeater {
        id: places

        ColumnLayout {
            id: place

            required property int index
            required property var row
            readonly property color metal: [Theme.gold, "#C5CEDD", "#D08B55"][row.rank - 1]

            objectName: "place" + index
            x: [1, 0, 2][index] * (width + 16)
            y: podium.height - height
            width: (podium.width - 32) / 3
            spacing: 6

            Icon { Layout.alignment: Qt.AlignHCenter; visible: place.row.rank === 1; icon: "crown"; tint: place.metal }
            AvatarView {
                Layout.alignment: Qt.AlignHCenter
                size: place.row.rank === 1 ? 156 : 128
                ringColor: place.metal
                avatarID: place.row.avatar
                userKey: place.row.userKey
            }
            Label { Layout.fillWidth: true; text: place.row.nick; bold: true; centered: true }
            Caption { Layout.fillWidth: true; text: place.row.point; color: place.metal; centered: true }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                implicitHeight: 172 - 32 * place.row.rank
                radius: Theme.radiusSmall
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(place.metal, 0.4) }
                    GradientStop { position: 1; color: Theme.faded(place.metal, 0.06) }
                }

                Label { anchors.centerIn: parent; text: place.row.rankText; color: place.metal; size: Theme.title; bold: true }
            }
        }
    }
}
