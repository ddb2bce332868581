import QtQuick
import QtQuick.Layouts
import Corvane.Engine

Popup {
    id: popup

    hideOnOverlayClick: false

    MessageFrame {
        icon: "settings"

        MainButton { objectName: "close"; Layout.fillWidth: true; text: Tr.term("Popup/Close"); onClicked: popup.Click(0) }
    }
}
