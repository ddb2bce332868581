import QtQuick
import Corvane.Engine
import Corvane.Ui

// Dims what lies behind a popup and takes its taps.
Rectangle {
    id: overlay

    required property Popup popup
    property bool silent: false

    anchors.fill: parent
    visible: popup.useOverlay
    color: Theme.scrim
    opacity: popup.progress

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: overlay.popup.ClickOverlay()
        onWheel: wheel => wheel.accepted = true
    }
    Connections {
        target: overlay.silent ? null : overlay.popup

        function onOpening() { UiBridge.PlayCommonSound("PopupOpen") }
        function onClosing() { UiBridge.PlayCommonSound("PopupClose") }
    }
}
