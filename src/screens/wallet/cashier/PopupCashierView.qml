import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupCashier {
    id: cashier

    PageFrame {
        title: Tr.term("Cashier/Title")
        actions: Button {
            objectName: "transactions"
            compact: true
            icon: "history"
            text: Tr.term("Cashier/Transactions")
            onClicked: cashier.OnClickShowTransactionHistory()
        }

        ScrollColumn {
            BalanceCard { objectName: "gold"; icon: "wallet"; label: Tr.term("Wallet/YourGold"); amount: cashier.gold }
            FreeRefillView {}
            Label { Layout.topMargin: Theme.gap; text: Tr.term("Cashier/Recipient"); size: Theme.heading; bold: true }
            Tabs {
                labels: [Tr.term("Wallet/Email"), Tr.term("Cashier/Nickname")]
                current: cashier.byEmail ? 0 : 1
                onSelected: index => cashier.SetByEmail(index === 0)
            }
            RowLayout {
                spacing: Theme.gap

                Input {
                    objectName: "recipient"
                    text: cashier.byEmail ? cashier.email : cashier.nickName
                    placeholder: Tr.term(cashier.byEmail ? "Wallet/Email" : "Cashier/Nickname")
                    onEdited: text => cashier.SetRecipient(text)
                    onAccepted: cashier.OnClickedCheck()
                }
                Button {
                    objectName: "check"
                    Layout.preferredHeight: 112
                    text: Tr.term("Cashier/Check")
                    size: Theme.body
                    onClicked: cashier.OnClickedCheck()
                }
            }
            Caption {
                objectName: "checkResult"
                Layout.fillWidth: true
                text: cashier.checkResult
                color: cashier.isVerified ? Theme.green : Theme.red
                size: 32
            }
            Label { text: Tr.term("Safe/Amount"); size: Theme.heading; bold: true }
            Input {
                objectName: "amount"
                enabled: cashier.isVerified
                text: cashier.amountText
                placeholder: cashier.isVerified ? "$0.00" : Tr.term("Cashier/CheckFirst")
                onEdited: text => cashier.SetAmount(text)
            }
            MainButton {
                objectName: "transfer"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                enabled: cashier.canTransfer
                text: Tr.term("Cashier/Transfer")
                onClicked: cashier.OnClickTransfer()
            }
            Caption { Layout.fillWidth: true; text: Tr.term("Cashier/Final"); centered: true; wrapMode: Text.Wrap }
        }
    }
}
