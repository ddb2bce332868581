import QtQuick
import QtQuick.Layouts
import Corvane.Engine

Popup {
    id: popup

    MessageFrame {
        MainButton {
            readonly property bool waits: popup.disabledButtons.indexOf(0) >= 0

            objectName: "confirm"
            Layout.fillWidth: true
            text: popup.buttonLabels[0] ?? Tr.term("Popup/Confirm")
            enabled: !waits
            // A button that waits still has something to say, and dimmed gold would swallow it.
            color: waits ? Theme.line : Theme.gold
            textColor: waits ? Theme.text : Theme.textOnGold
            onClicked: popup.Click(0)
        }
    }
}
