import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

PopupCreateFreeRingTable {
    id: popup

    ToggleGroup { id: sizes }
    PopupFrame {
        title: Tr.term("Gold/NewTable")
        subtitle: Tr.term("Common/HOLDEM")

        Label { objectName: "stakes"; Layout.fillWidth: true; text: popup.stakes; color: Theme.gold; size: 84; bold: true; centered: true }
        InfoRow { label: Tr.term("Lobby/BuyIn"); value: popup.buyIn }
        InfoRow {
            label: Tr.term("Lobby/Seats")

            Repeater {
                model: [6, 7, 9]

                Pill {
                    required property int modelData

                    objectName: "player" + modelData
                    implicitWidth: 140
                    text: modelData
                    group: sizes
                    isOn: popup.seats === modelData
                    onToggled: on => { if (on) popup.OnToggleOnSeats(modelData) }
                }
            }
        }
        ButtonRow {
            Button { objectName: "cancel"; text: Tr.term("Common/CANCEL"); onClicked: popup.Hide() }
            MainButton { objectName: "create"; text: Tr.term("Gold/Create"); onClicked: popup.OnClickCreate() }
        }
    }
}
