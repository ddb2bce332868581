import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A developer's scene: a title over a column of sections.
Backdrop {
    id: page

    property string title
    default property alias content: column.content

    children: ScrollColumn {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.margin

        Label { Layout.fillWidth: true; text: page.title; size: Theme.title; bold: true }
    }
}
