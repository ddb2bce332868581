import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Coupon/InfoTitle")

        RichLabel { Layout.fillWidth: true; markup: Tr.term("Coupon/Info"); lineHeight: 1.15 }
        MainButton { objectName: "ok"; Layout.fillWidth: true; text: Tr.term("Common/CONFIRM"); onClicked: popup.Hide() }
    }
}
