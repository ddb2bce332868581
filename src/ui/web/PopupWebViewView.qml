import QtQuick
import Corvane.Ui

PopupWebView {
    id: popup

    hideOnOverlayClick: false

    Overlay { popup: popup }
    WebFrame { pageFrame: popup.pageFrame; opacity: popup.progress }
    // Not every page has a way out of its own.
    Button {
        objectName: "close"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        width: 480
        opacity: popup.progress
        text: Tr.term("Popup/Close")
        onClicked: popup.Hide()
    }
}
