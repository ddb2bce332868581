import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Tournament
import Corvane.Ui

PopupInGameAddChip {
    id: popup

    // A rebuy cannot be asked for again, so a stray tap must not decline it.
    hideOnOverlayClick: !isPopupRebuy
    hideOnBackButton: !isPopupRebuy
    payment: choice
    timer: CountdownTimer { parent: popup }

    PopupFrame {
        title: popup.labels[0] ?? ""
        closable: false

        Label { Layout.fillWidth: true; text: popup.labels[1] ?? ""; size: 40; wrapMode: Text.Wrap }
        Label { objectName: "time"; Layout.fillWidth: true; text: popup.timer.time; color: Theme.gold; size: 72; bold: true; centered: true }
        TournamentPaymentView { id: choice }
        Caption { Layout.fillWidth: true; text: popup.labels[2] ?? ""; centered: true; wrapMode: Text.Wrap }
        ButtonRow {
            Button { objectName: "cancel"; text: Tr.term("Common/CANCEL"); onClicked: popup.Hide() }
            MainButton { objectName: "buy"; enabled: choice.canPay; text: popup.buttonLabels[1] ?? ""; onClicked: popup.OnClickBuy() }
        }
    }
}
