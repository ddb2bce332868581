import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

// Labels: the title and the text, both the server's and so shown letter for letter.
Popup {
    id: popup

    PopupFrame {
        closable: false

        Label {
            objectName: "subject"
            Layout.fillWidth: true
            text: popup.labels[0] ?? ""
            size: 48
            bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        Divider {}
        ScrollColumn {
            Label { objectName: "message"; Layout.fillWidth: true; text: popup.labels[1] ?? ""; wrapMode: Text.Wrap; lineHeight: 1.2 }
        }
        MainButton { objectName: "confirm"; Layout.fillWidth: true; text: Tr.term("Common/CONFIRM"); onClicked: popup.Hide() }
    }
}
