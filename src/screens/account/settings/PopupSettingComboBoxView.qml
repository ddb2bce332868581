import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupSettingComboBox {
    id: editor

    PopupFrame {
        title: Tr.term("Settings/RaiseTo")

        GridLayout {
            columns: 2
            rowSpacing: 16
            columnSpacing: 16

            Repeater {
                model: editor.choices

                Button {
                    required property int index
                    required property string modelData

                    objectName: "choice" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    color: modelData === editor.current ? Theme.gold : Theme.line
                    textColor: modelData === editor.current ? Theme.textOnGold : Theme.text
                    onClicked: editor.OnSelect(modelData)
                }
            }
        }
    }
}
