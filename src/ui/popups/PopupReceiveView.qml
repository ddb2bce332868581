import QtQuick
import QtQuick.Layouts
import Corvane.Engine

// Labels: the reward, and what was received. Pictures: a chip, a gold coin.
Popup {
    id: popup

    PopupFrame {
        closable: false
        cardWidth: 820

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: -Theme.margin
            visible: popup.pictures.some(name => name !== "")

            Picture { objectName: "chip"; width: 240; height: width; visible: name !== ""; name: popup.pictures[0] ?? "" }
            Picture { objectName: "gold"; width: 240; height: width; visible: name !== ""; name: popup.pictures[1] ?? "" }
        }
        Label {
            objectName: "amount"
            Layout.fillWidth: true
            text: popup.labels[0] ?? ""
            color: Theme.gold
            size: text.length > 14 ? Theme.title : 88
            bold: true
            centered: true
            wrapMode: Text.Wrap
        }
        Label { objectName: "received"; Layout.fillWidth: true; text: popup.labels[1] ?? ""; size: 40; centered: true }
        MainButton {
            objectName: "confirm"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap / 2
            text: Tr.term("Common/CONFIRM")
            onClicked: popup.Click(0)
        }
    }
}
