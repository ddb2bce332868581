import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Baccarat

// Stands over the table, clear of the button that shows and hides it.
BaccaratCheat {
    id: panel

    objectName: "BaccaratCheat"
    width: 940
    height: column.implicitHeight + 2 * column.anchors.margins

    Panel {
        anchors.fill: parent
        radius: Theme.radiusLarge

        // The table under it takes no taps meant for the panel.
        MouseArea { anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 52
            spacing: Theme.gap

            Label { objectName: "title"; Layout.fillWidth: true; text: Tr.term("Developer/NextCards"); size: Theme.title; bold: true }
            InfoRow { objectName: "playerData"; label: Tr.term("Developer/Player"); value: panel.playerData; valueColor: Theme.blue }
            InfoRow { objectName: "bankerData"; label: Tr.term("Developer/Banker"); value: panel.bankerData; valueColor: Theme.red }
            Grid {
                columns: 5
                spacing: 19

                Repeater {
                    model: [..."A23456789TJQK"]

                    Button {
                        required property string modelData

                        objectName: "rank" + modelData
                        width: 152
                        height: Theme.touch
                        text: modelData
                        color: panel.inputPlayer ? Theme.blue : Theme.red
                        onClicked: panel.OnClickNumberBtn(modelData)
                    }
                }
            }
            ButtonRow {
                Button { objectName: "reset"; enabled: panel.hasCards; text: Tr.term("Developer/Reset"); onClicked: panel.OnClickReset() }
                MainButton { objectName: "send"; enabled: panel.hasCards; text: Tr.term("Developer/Send"); onClicked: panel.OnClickSendButton() }
            }
        }
    }
}
