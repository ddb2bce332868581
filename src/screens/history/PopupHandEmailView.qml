import QtQuick
import QtQuick.Layouts
import Corvane.History
import Corvane.Ui

PopupHandEmail {
    id: mail

    resultLine: line

    PopupFrame {
        title: Tr.term("History/MailTitle")
        subtitle: Tr.term("History/MailHint")

        Input {
            objectName: "email"
            enabled: mail.canSend
            text: mail.email
            placeholder: mail.accountEmail
            onEdited: text => mail.email = text
            onAccepted: mail.OnSendClicked()
        }
        Caption {
            id: line

            objectName: "result"
            Layout.fillWidth: true
            opacity: 0
            text: mail.result
            color: mail.succeeded ? Theme.green : Theme.red
            centered: true
            wrapMode: Text.Wrap
        }
        MainButton {
            objectName: "send"
            Layout.fillWidth: true
            enabled: mail.canSend
            icon: "mail"
            text: Tr.term("History/Send")
            onClicked: mail.OnSendClicked()
        }
    }
}
