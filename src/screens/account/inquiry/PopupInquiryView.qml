import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupInquiry {
    id: inquiry

    PageFrame {
        title: Tr.term("Inquiry/Title")
        spacing: 16

        SectionTitle { text: Tr.term("Common/61") }
        Input { objectName: "email"; text: inquiry.email; placeholder: inquiry.placeholder; onEdited: text => inquiry.email = text }

        SectionTitle { text: Tr.term("Common/62") }
        DropDown {
            objectName: "category"
            Layout.fillWidth: true
            implicitHeight: 112
            options: inquiry.categories
            current: inquiry.category
            onSelected: index => inquiry.category = index
        }

        SectionTitle { text: Tr.term("Common/64") }
        TextArea {
            objectName: "message"
            Layout.fillHeight: true
            text: inquiry.context
            placeholder: Tr.term("Inquiry/Hint")
            onEdited: text => inquiry.SetContext(text)
        }

        SectionTitle { text: Tr.term("Common/63") }
        SettingRow {
            objectName: "screenshot"
            text: inquiry.screenshot || Tr.term("Common/73")

            Button { objectName: "detach"; implicitWidth: 96; visible: inquiry.screenshot !== ""; compact: true; icon: "trash"; onClicked: inquiry.OnClickRemoveAttachment() }
            Button { objectName: "attach"; compact: true; icon: "camera"; text: Tr.term("Inquiry/Choose"); onClicked: inquiry.OnClickAttachment() }
        }
        MainButton {
            objectName: "submit"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            enabled: inquiry.canSubmit
            text: Tr.term("Inquiry/Send")
            onClicked: inquiry.OnClickSubmit()
        }
    }
}
