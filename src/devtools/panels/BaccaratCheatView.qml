import QtQuick
import Corvane.Devtools
import Corvane.Ui

BaccaratCheat {
    id: panel

    PopupFrame {
        title: Tr.term("Developer/NextCards")
        spacing: Theme.gap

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
