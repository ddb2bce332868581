import QtQuick
import Corvane.Tournament
import Corvane.Ui

PopupTournamentPlayer {
    id: page

    ToggleGroup { id: lists }
    Row {
        id: choice

        spacing: Theme.gap

        Pill { id: ranking; objectName: "rankTab"; group: lists; isOn: true; text: Tr.term("Lobby/Ranking") }
        Pill { id: tables; objectName: "tableTab"; group: lists; enabled: page.canShowTables; text: Tr.term("Mtt/Tables") }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: choice.height + Theme.gap / 2

        TournamentRanking { objectName: "ranking"; anchors.fill: parent; visible: ranking.isOn }
        TournamentTables { objectName: "tables"; anchors.fill: parent; anchors.topMargin: Theme.gap / 2; visible: tables.isOn }
    }
}
