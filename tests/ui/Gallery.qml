import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Ui

// Every control on one page; `notes` records what they report.
Popup {
    id: gallery

    property var rows
    property string notes

    width: 1080
    height: 1920
    visible: false

    ToggleGroup { id: stakes }
    PageFrame {
        title: Tr.term("Popup/Notice")
        actions: IconButton { icon: "mail"; count: 3 }

        Tabs {
            labels: ["Hold'em", "Omaha", "Sit & Go", "Tournament"]
            marks: [false, true]
            onSelected: index => current = index
        }
        RowLayout {
            Repeater {
                model: ["low", "high"]

                Pill {
                    required property string modelData

                    objectName: modelData
                    text: modelData
                    group: stakes
                    isOn: modelData === "low"
                    onToggled: on => gallery.notes += `${modelData}:${on} `
                }
            }
            CheckBox { Layout.fillWidth: true; text: "Remember"; isOn: true }
            Tag { text: "Registered"; tone: Theme.gold }
        }
        InfoRow { label: "Your gold"; value: "$12,480.50" }
        InfoRow { label: "Sound"; Switch { isOn: true } }
        InfoRow {
            label: "Language"
            DropDown { objectName: "choice"; options: ["English", "한국어", "日本語"]; current: 0; onSelected: index => current = index }
        }
        Slider { objectName: "slider"; minimum: 40; maximum: 205; step: 10; value: 120; onMoved: to => value = to }
        Input { objectName: "digits"; placeholder: "Amount"; onEdited: typed => text = typed.replace(/\D/g, "") }
        TextArea { objectName: "letter"; implicitHeight: 160; placeholder: "Message"; onEdited: typed => text = typed }
        List {
            objectName: "list"
            model: gallery.rows
            delegate: Panel {
                id: card

                required property var row

                objectName: "row" + row.key
                width: ListView.view.width
                height: 140

                Stat { x: 40; y: 24; label: "Row " + card.row.key; value: card.row.prize; valueColor: Theme.gold }
            }
        }
        ButtonRow {
            Button { text: "Call"; detail: "$12"; color: Theme.green }
            Button { text: "Disabled"; enabled: false }
            MainButton { text: "Confirm"; icon: "check" }
        }
    }
}
