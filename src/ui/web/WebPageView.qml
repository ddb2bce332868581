import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// What stands in for the page while it loads, or when it cannot. The page itself is a WebSurface behind this.
WebPage {
    id: page

    objectName: "webPage"

    MouseArea { anchors.fill: parent; z: -2 }
    Rectangle {
        anchors.fill: parent
        visible: page.waiting || page.failed
        color: Theme.page

        MouseArea { anchors.fill: parent }
        Spinner { anchors.centerIn: parent; visible: page.waiting }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            visible: page.failed
            spacing: Theme.margin

            Icon { Layout.alignment: Qt.AlignHCenter; icon: "globe"; size: 132; tint: Theme.muted }
            Label { Layout.fillWidth: true; text: Tr.term("Web/Failed"); centered: true; wrapMode: Text.Wrap }
        }
        IconButton {
            objectName: "leavePage"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.margin
            icon: "close"
            onClicked: page.Dismiss()
        }
    }
}
