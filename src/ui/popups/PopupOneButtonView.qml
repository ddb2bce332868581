import QtQuick
import QtQuick.Layouts
import Corvane.Engine

Popup {
    id: popup

    MessageFrame {
        MainButton {
            objectName: "confirm"
            Layout.fillWidth: true
            text: popup.buttonLabels[0] ?? Tr.term("Popup/Confirm")
            enabled: popup.disabledButtons.indexOf(0) < 0
            onClicked: popup.Click(0)
        }
    }
}
