import QtQuick
import QtQuick.Layouts
import Corvane.Ui

Pressable {
    id: item

    required property var row
    readonly property color tone: [Theme.green, Theme.blue, Theme.gold][row.grade]

    objectName: "channel" + row.key
    implicitHeight: 184
    enabled: !row.expired
    pressedScale: 0.98

    Panel { anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 32

        Rectangle {
            implicitWidth: 112
            implicitHeight: 112
            radius: Theme.radius
            color: Theme.faded(item.tone, 0.18)

            Icon { anchors.centerIn: parent; icon: item.row.isTournament ? "trophy" : "cards"; size: 64; tint: item.tone }
        }
        ColumnLayout {
            spacing: 10

            RowLayout {
                spacing: Theme.gap

                Label { Layout.fillWidth: true; text: item.row.title; size: Theme.heading; bold: true }
                Tag { text: item.row.kind; tone: item.tone }
            }
            Caption { Layout.fillWidth: true; text: item.row.time }
        }
        Icon { icon: "forward"; size: 44; tint: Theme.muted }
    }
}
