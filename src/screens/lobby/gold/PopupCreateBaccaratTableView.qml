import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

PopupCreateBaccaratTable {
    id: popup

    ToggleGroup { id: ways }
    PopupFrame {
        title: Tr.term("Gold/NewTable")
        subtitle: Tr.term("Lobby/Baccarat")

        Label { objectName: "stakes"; Layout.fillWidth: true; text: popup.stakes; color: Theme.gold; size: 84; bold: true; centered: true }
        InfoRow {
            label: Tr.term("Gold/Cards")

            Pill { objectName: "auto"; text: Tr.term("OutGame/9"); group: ways; isOn: popup.isAuto; onToggled: on => { if (on) popup.OnToggleOnCardOpenWay(true) } }
            Pill { objectName: "manual"; text: Tr.term("OutGame/10"); group: ways; isOn: !popup.isAuto; onToggled: on => { if (on) popup.OnToggleOnCardOpenWay(false) } }
        }
        ButtonRow {
            Button { objectName: "cancel"; text: Tr.term("Common/CANCEL"); onClicked: popup.Hide() }
            MainButton { objectName: "create"; text: Tr.term("Gold/Create"); onClicked: popup.OnClickCreate() }
        }
    }
}
