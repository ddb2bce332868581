import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupCoupon {
    id: coupon

    PageFrame {
        title: Tr.term("Coupon/Title")
        actions: [
            IconButton { objectName: "info"; icon: "info"; onClicked: coupon.OnClickInfo() },
            IconButton { objectName: "history"; icon: "history"; onClicked: coupon.OnClickShowCouponHistory() }
        ]

        ScrollColumn {
            BalanceCard {
                objectName: "ruby"
                icon: "ruby"
                tone: Theme.red
                label: Tr.term("Coupon/YourRubies")
                amount: coupon.ruby
            }
            Caption { Layout.fillWidth: true; text: Tr.term("Coupon/Hint"); size: 32; wrapMode: Text.Wrap }
            Label { Layout.topMargin: Theme.gap; text: Tr.term("Coupon/Email"); size: Theme.heading; bold: true }
            Input {
                objectName: "email"
                text: coupon.email
                placeholder: Tr.term("Wallet/Email")
                onEdited: text => coupon.SetEmail(text)
                onFinished: coupon.OnEndEditEmail()
            }
            Caption {
                objectName: "invalidEmail"
                Layout.fillWidth: true
                text: coupon.invalidEmail ? Tr.term("Common/60") : ""
                color: Theme.red
                size: 32
            }
            Label { text: Tr.term("Coupon/Points"); size: Theme.heading; bold: true }
            DropDown {
                objectName: "selectPoint"
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                enabled: coupon.selectedPoint >= 0
                options: coupon.points
                disabledOptions: coupon.unaffordable
                current: coupon.selectedPoint
                placeholder: Tr.term("Coupon/TooFewRubies")
                onSelected: index => coupon.SelectPoint(index)
            }
            MainButton {
                objectName: "create"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                enabled: coupon.canCreate
                text: Tr.term("Coupon/Create")
                onClicked: coupon.OnClickCreate()
            }
            Button {
                objectName: "shortCut"
                Layout.fillWidth: true
                icon: "globe"
                text: Tr.term("Coupon/Site")
                onClicked: coupon.OnClickShortCut()
            }
        }
    }
}
