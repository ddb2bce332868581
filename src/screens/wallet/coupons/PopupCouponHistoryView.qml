import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupCouponHistory {
    id: history

    PageFrame {
        title: Tr.term("Coupon/History")

        Caption { Layout.fillWidth: true; text: Tr.term("Coupon/HistoryHint"); size: 32 }
        List {
            model: history.coupons
            emptyIcon: "ticket"
            emptyText: Tr.term("Coupon/NoCoupons")
            delegate: Panel {
                id: item

                required property var row

                objectName: "coupon"
                width: ListView.view.width
                height: 216

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 32
                    spacing: 32

                    Icon { icon: "ticket"; size: 88; tint: item.row.canCopy ? Theme.gold : Theme.line }
                    ColumnLayout {
                        spacing: 6

                        Label { text: Tr.format("Coupon/Amount", [item.row.couponAmount]); size: Theme.heading; bold: true }
                        Label { Layout.fillWidth: true; text: item.row.email; size: 32 }
                        Caption { text: item.row.createDate }
                    }
                    ColumnLayout {
                        Layout.fillWidth: false
                        spacing: 12

                        Button {
                            objectName: "copy"
                            enabled: item.row.canCopy
                            compact: true
                            icon: "copy"
                            text: Tr.term("Coupon/Copy")
                            onClicked: history.OnClickCopy(item.row.key)
                        }
                        TimerView {
                            Layout.alignment: Qt.AlignHCenter
                            type: CountdownTimer.JPN_Coupon
                            countDownTo: item.row.deadline
                            size: Theme.small
                            color: Theme.muted
                        }
                    }
                }
            }
        }
    }
}
