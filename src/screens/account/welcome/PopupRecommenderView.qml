import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupRecommender {
    id: popup

    PopupFrame {
        title: Tr.term("Account/Referral")
        subtitle: Tr.term("Account/ReferralAbout")
        spacing: Theme.gap

        InfoRow {
            label: Tr.term("Account/TimeLeft")

            TimerView { type: CountdownTimer.Recommender; countDownTo: popup.endTime; bold: true; onTimeOver: popup.Hide() }
        }
        Input {
            objectName: "input"
            text: popup.input
            placeholder: Tr.term("Account/EnterCode")
            maximumLength: 32
            onEdited: text => popup.SetInput(text)
        }
        Label { objectName: "error"; Layout.fillWidth: true; visible: popup.isRefused; text: Tr.term("Account/ReferralRefused"); color: Theme.red; size: 32 }
        MainButton {
            objectName: "register"
            Layout.fillWidth: true
            enabled: popup.input !== ""
            text: Tr.term("Common/99")
            onClicked: popup.OnClickRegistration()
        }
    }
}
