import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

// A coupon has been mailed. Labels: the points, the address.
Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Coupon/SentTitle")
        subtitle: Tr.term("Coupon/SentHint")

        ColumnLayout {
            spacing: 16

            InfoRow { label: Tr.term("Coupon/Points"); value: popup.labels[0] ?? ""; valueColor: Theme.gold }
            InfoRow { label: Tr.term("Coupon/SentTo"); value: popup.labels[1] ?? "" }
        }
        MainButton { objectName: "ok"; Layout.fillWidth: true; text: Tr.term("Common/CONFIRM"); onClicked: popup.Hide() }
    }
}
