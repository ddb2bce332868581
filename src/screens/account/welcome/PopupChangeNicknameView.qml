import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupChangeNickname {
    id: popup

    PopupFrame {
        title: Tr.term("Account/ChooseNickname")
        subtitle: Tr.term("Account/NicknameRule")
        closable: false

        ColumnLayout {
            visible: popup.changeResult === ""
            spacing: Theme.gap

            RowLayout {
                spacing: 16

                Input {
                    objectName: "input"
                    text: popup.input
                    placeholder: Tr.term("Account/Nickname")
                    maximumLength: 12
                    onEdited: text => popup.SetInput(text)
                    onAccepted: popup.OnClickCheck()
                }
                Button {
                    objectName: "check"
                    Layout.preferredHeight: 112
                    visible: !popup.canConfirm
                    compact: true
                    enabled: popup.canCheck
                    text: Tr.term("Account/Check")
                    onClicked: popup.OnClickCheck()
                }
                IconButton { objectName: "reset"; Layout.preferredHeight: 112; Layout.preferredWidth: 112; visible: popup.canConfirm; icon: "close"; onClicked: popup.OnClickReset() }
            }
            Label {
                objectName: "checkResult"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: popup.checkResult
                color: popup.canConfirm ? Theme.green : Theme.red
                size: 32
            }
            MainButton {
                objectName: "confirm"
                Layout.fillWidth: true
                enabled: popup.canConfirm
                text: Tr.term("OutGame/17")
                onClicked: popup.OnClickConfirm()
            }
        }
        ColumnLayout {
            objectName: "changeResult"
            Layout.margins: Theme.margin
            visible: popup.changeResult !== ""
            opacity: popup.changeResultOpacity
            spacing: Theme.margin

            Icon { Layout.alignment: Qt.AlignHCenter; icon: "check"; size: 160; tint: Theme.green }
            Label { Layout.fillWidth: true; text: popup.changeResult; size: Theme.heading; centered: true; wrapMode: Text.Wrap }
        }
    }
}
