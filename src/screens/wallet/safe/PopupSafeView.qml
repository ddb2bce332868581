import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupSafe {
    id: safe

    PageFrame {
        title: Tr.term("Safe/Title")
        actions: DropDown {
            objectName: "safeType"
            implicitWidth: 300
            options: [Tr.term("Common/CHIP"), Tr.term("Common/GOLD")]
            current: safe.isTypeChip ? 0 : 1
            onSelected: index => {
                if (index !== current)
                    safe.OnChangeSafeType(index === 0)
            }
        }

        ScrollColumn {
            BalanceCard {
                objectName: "stored"
                icon: "safe"
                label: Tr.term(safe.isTypeChip ? "Safe/StoredChips" : "Safe/StoredGold")
                amount: safe.safeAmountText
                detail: safe.safeAmountMoney
            }
            InfoRow {
                objectName: "holding"
                label: Tr.term(safe.isTypeChip ? "Wallet/YourChips" : "Wallet/YourGold")
                value: safe.currentHoldingText

                Caption { Layout.minimumWidth: 170; text: safe.currentHoldingMoney; horizontalAlignment: Text.AlignRight }
            }
            InfoRow {
                objectName: "limit"
                label: Tr.term("Safe/Limit")
                value: safe.safeLimitText

                Caption { Layout.minimumWidth: 170; text: safe.safeLimitMoney; horizontalAlignment: Text.AlignRight }
            }
            SafeOperation {
                objectName: "deposit"
                input: safe.depositInput
                title: Tr.term("Safe/DepositTitle")
                action: Tr.term("Safe/Deposit")
                main: true
                onClicked: safe.OnClickDepoist()
            }
            SafeOperation {
                objectName: "withdraw"
                input: safe.withdrawInput
                title: Tr.term("Safe/WithdrawTitle")
                action: Tr.term("Safe/Withdraw")
                onClicked: safe.OnClickWithdraw()
            }
            SafeOperation {
                objectName: "move"
                visible: !safe.isTypeChip
                enabled: safe.nickList.length > 0
                input: safe.moveInput
                title: Tr.term("Safe/MoveTitle")
                action: Tr.term("Safe/Move")
                onClicked: safe.OnClickMove()

                DropDown {
                    objectName: "target"
                    Layout.fillWidth: true
                    options: safe.nickList
                    current: safe.target
                    placeholder: Tr.term("Safe/NoTarget")
                    onSelected: index => safe.target = index
                }
            }
            Caption { Layout.fillWidth: true; text: Tr.term("Safe/Units"); centered: true; wrapMode: Text.Wrap }
        }
    }
}
