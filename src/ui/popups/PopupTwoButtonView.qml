import QtQuick
import Corvane.Engine

Popup {
    id: popup

    MessageFrame {
        ButtonRow {
            Button { objectName: "left"; text: popup.buttonLabels[0] ?? ""; onClicked: popup.Click(0) }
            MainButton { objectName: "right"; text: popup.buttonLabels[1] ?? ""; onClicked: popup.Click(1) }
        }
    }
}
