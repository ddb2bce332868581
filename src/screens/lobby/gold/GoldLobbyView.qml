import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

GoldLobby {
    id: lobby

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: Theme.gap
        spacing: 0

        Tabs {
            labels: [Tr.term("Common/HOLDEM"), Tr.term("Lobby/Baccarat")]
            current: lobby.isBaccarat ? 1 : 0
            onSelected: index => lobby.ChooseGame(index === 1)
        }
        GoldTableListAdapterView { offersQuickPlay: true }
    }
}
