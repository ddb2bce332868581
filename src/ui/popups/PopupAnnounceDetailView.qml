import QtQuick
import QtQuick.Layouts
import Corvane.Engine

// Labels: title, time, text. Buttons: close, link.
Popup {
    id: popup

    PopupFrame {
        closable: false
        spacing: Theme.gap

        Label {
            objectName: "heading"
            Layout.fillWidth: true
            text: popup.labels[0] ?? ""
            size: 48
            bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        Caption { objectName: "time"; text: popup.labels[1] ?? "" }
        Divider { Layout.fillWidth: true }
        ScrollColumn {
            Layout.bottomMargin: Theme.gap

            Label { objectName: "content"; Layout.fillWidth: true; text: popup.labels[2] ?? ""; wrapMode: Text.Wrap; lineHeight: 1.2 }
        }
        ButtonRow {
            Button { objectName: "dismiss"; text: popup.buttonLabels[0] ?? ""; onClicked: popup.Click(0) }
            MainButton { objectName: "link"; visible: text !== ""; text: popup.buttonLabels[1] ?? ""; onClicked: popup.Click(1) }
        }
    }
}
