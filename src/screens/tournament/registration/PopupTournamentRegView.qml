import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

PopupTournamentReg {
    id: form

    payment: choice

    PopupFrame {
        title: Tr.term("Common/TOURNAMENT")

        Label { objectName: "question"; Layout.fillWidth: true; text: form.title; size: 40; wrapMode: Text.Wrap }
        TournamentPaymentView { id: choice; showsChoice: !form.isCancel }
        ButtonRow {
            Button { objectName: "back"; text: Tr.term("Mtt/Back"); onClicked: form.Hide() }
            MainButton {
                objectName: "confirm"
                enabled: form.isCancel || choice.canPay
                text: Tr.term(form.isCancel ? "Common/46" : "Common/99")
                onClicked: form.OnClickConfirm()
            }
        }
    }
}
