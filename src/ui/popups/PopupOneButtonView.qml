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
            // A button that waits still has something to say, and dimmed gold would swallow it.
            color: enabled ? Theme.gold : Theme.line
            textColor: enabled ? Theme.textOnGold : Theme.text
            onClicked: popup.Click(0)
        }
    }
}
