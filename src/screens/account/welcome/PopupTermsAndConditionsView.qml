import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupTermsAndConditions {
    id: terms

    PopupFrame {
        title: Tr.term("Settings/Terms")
        spacing: Theme.gap

        CheckBox { objectName: "all"; Layout.fillWidth: true; text: Tr.term("Terms/All"); isOn: terms.selectAll; onToggled: on => terms.SetAll(on) }
        Divider {}
        GridLayout {
            columns: 2
            rowSpacing: 0

            CheckBox { objectName: "terms"; Layout.fillWidth: true; text: Tr.term("Terms/Required"); isOn: terms.termsAgree; onToggled: on => terms.SetTerms(on) }
            IconButton { objectName: "readTerms"; icon: "forward"; flat: true; onClicked: terms.ShowDocument("terms") }
            CheckBox { objectName: "push"; Layout.fillWidth: true; text: Tr.term("Settings/Push"); isOn: terms.pushAgree; onToggled: on => terms.SetPush(on) }
            IconButton { objectName: "readPush"; icon: "forward"; flat: true; onClicked: terms.ShowDocument("push") }
            CheckBox {
                objectName: "night"
                Layout.fillWidth: true
                enabled: terms.pushAgree
                text: Tr.term("Settings/PushNight")
                isOn: terms.pushAgreeNight
                onToggled: on => terms.SetNight(on)
            }
            IconButton { objectName: "readNight"; icon: "forward"; flat: true; onClicked: terms.ShowDocument("night") }
        }
        MainButton { objectName: "agree"; Layout.fillWidth: true; enabled: terms.termsAgree; text: Tr.term("Terms/Agree"); onClicked: terms.OnClickAgree() }
    }
}
