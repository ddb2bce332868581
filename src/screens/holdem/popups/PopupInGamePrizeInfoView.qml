import QtQuick
import Corvane.Engine
import Corvane.Ui

Popup {
    id: popup

    PopupFrame {
        title: Tr.term("Holdem/Prizes")
        cardWidth: 820
        spacing: Theme.gap

        InfoRow { objectName: "first"; label: Tr.term("Holdem/FirstPlace"); value: popup.labels[0] ?? ""; valueColor: Theme.gold }
        InfoRow { objectName: "second"; label: Tr.term("Holdem/SecondPlace"); value: popup.labels[1] ?? "" }
    }
}
