import QtQuick
import QtQuick.Layouts
import Corvane.Ui

PopupSocial {
    id: popup

    PageFrame {
        title: Tr.term("Web/Social")

        Item { Layout.fillHeight: true }
    }
    WebFrame { pageFrame: popup.pageFrame; opacity: popup.progress }
}
