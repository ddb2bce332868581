import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    hideOnOverlayClick: false
    labels: [Tr.term("Title/UpdateNeeded")]

    MessageFrame {
        icon: "refresh"

        MainButton { objectName: "confirm"; Layout.fillWidth: true; text: Tr.term("Title/Update"); onClicked: popup.Hide() }
    }
}
