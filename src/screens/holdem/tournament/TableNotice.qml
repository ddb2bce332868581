import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A card on the felt that leaves the rest of the scene within reach.
Panel {
    id: notice

    property string title
    default property alias content: column.data

    anchors.horizontalCenter: parent.horizontalCenter
    y: 880 - height / 2
    width: 600
    height: column.implicitHeight + 2 * Theme.margin
    radius: Theme.radiusLarge
    color: Theme.faded(Theme.page, 0.92)
    highlighted: true
    children: ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: notice.width - 2 * Theme.margin
        spacing: Theme.gap / 2

        Label { objectName: "title"; Layout.fillWidth: true; text: notice.title; size: Theme.heading; bold: true; centered: true }
    }
}
