import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Lobby/Shop")

        Label { Layout.fillWidth: true; text: Tr.term("Lobby/ShopClosed"); color: Theme.muted; wrapMode: Text.Wrap }
        MainButton { objectName: "confirm"; Layout.fillWidth: true; text: Tr.term("Popup/Close"); onClicked: popup.Hide() }
    }
}
