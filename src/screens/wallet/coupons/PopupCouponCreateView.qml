import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

// The offer of a coupon. Labels: the partner's id, the cost, the points. Button 0 accepts it.
Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Coupon/OfferTitle")

        ColumnLayout {
            spacing: 16

            InfoRow { label: Tr.term("Coupon/Member"); value: popup.labels[0] ?? "" }
            InfoRow { label: Tr.term("Coupon/Cost"); value: popup.labels[1] ?? "" }
            InfoRow { label: Tr.term("Coupon/Points"); value: popup.labels[2] ?? ""; valueColor: Theme.gold }
        }
        ButtonRow {
            Button { objectName: "cancel"; text: Tr.term("Common/CANCEL"); onClicked: popup.Hide() }
            MainButton { objectName: "confirm"; text: Tr.term("Coupon/Exchange"); onClicked: popup.Click(0) }
        }
    }
}
