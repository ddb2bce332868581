import QtQuick
import Corvane.Ui

// The title's backdrop, with the edition's emblem and rights notice.
Backdrop {
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 380
        spacing: Theme.gap

        Skin { anchors.horizontalCenter: parent.horizontalCenter; width: 460; height: 460; placeholder: "CORVANE_LOGO" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            leftPadding: font.letterSpacing
            text: "CORVANE"
            size: 120
            bold: true
            font.letterSpacing: 22
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.term("Title/Tagline"); color: Theme.gold }
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        text: Tr.term("Title/Copyright")
    }
}
