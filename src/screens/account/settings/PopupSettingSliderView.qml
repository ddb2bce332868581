import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupSettingSlider {
    id: editor

    PopupFrame {
        title: editor.title
        spacing: Theme.gap

        Label { objectName: "value"; Layout.fillWidth: true; text: editor.valueText; color: Theme.gold; size: Theme.display; bold: true; centered: true }
        Slider {
            objectName: "slider"
            minimum: editor.lowest
            maximum: editor.highest
            value: editor.current
            onMoved: value => editor.OnMoved(value)
        }
        RowLayout {
            Caption { Layout.fillWidth: true; text: editor.minText; size: 32 }
            Caption { text: editor.maxText; size: 32 }
        }
        MainButton { objectName: "done"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; text: Tr.term("Common/DONE"); onClicked: editor.Hide() }
    }
}
