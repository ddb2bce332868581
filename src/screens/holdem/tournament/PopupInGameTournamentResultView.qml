import QtQuick
import QtQuick.Layouts
import Corvane.Holdem
import Corvane.Ui

PopupInGameTournamentResult {
    id: popup

    readonly property bool isOut: outcome === PopupInGameTournamentResult.Eliminated
    readonly property bool hasWon: outcome === PopupInGameTournamentResult.Won

    hideOnOverlayClick: false
    hideTimer: CountdownTimer { parent: popup; type: CountdownTimer.InGameTournamentResult }
    reEntryTimer: CountdownTimer { parent: popup; type: CountdownTimer.InGameTournamentResult }

    PopupFrame {
        closable: false
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignHCenter
            icon: popup.isOut ? "cards" : "trophy"
            size: 170
            tint: popup.isOut ? Theme.muted : popup.hasWon ? Theme.gold : Theme.text
        }
        Label {
            objectName: "verdict"
            Layout.fillWidth: true
            text: Tr.term(popup.isOut ? "InGame/40" : popup.hasWon ? "Mtt/Champion" : "InGame/39")
            size: Theme.title
            bold: true
            centered: true
        }
        Caption { objectName: "name"; Layout.fillWidth: true; text: popup.nick + "  ·  " + popup.title; size: Theme.body; centered: true }
        RowLayout {
            objectName: "place"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 16

            Label { Layout.alignment: Qt.AlignBaseline; text: popup.rank; color: popup.isOut ? Theme.text : Theme.gold; size: Theme.display; bold: true }
            Label { Layout.alignment: Qt.AlignBaseline; text: "/ " + popup.totalUserCnt; color: Theme.muted; size: Theme.title }
        }
        InfoRow { objectName: "prize"; visible: value !== ""; label: Tr.term("Lobby/Prize"); value: popup.prize; valueColor: Theme.gold }
        Button {
            objectName: "nextTournament"
            Layout.fillWidth: true
            visible: text !== ""
            color: Theme.green
            text: popup.nextTournament
            onClicked: popup.OnClickNextTournament()
        }
        ResultHand { objectName: "bestHand"; caption: Tr.term("Mtt/BestHand"); rank: popup.bestHand; cards: popup.bestCards }
        ResultHand { objectName: "lastHand"; caption: Tr.term("Mtt/LastHand"); rank: popup.lastHand; cards: popup.lastCards }
        ResultPlayers { result: popup }
        ButtonRow {
            Layout.topMargin: 8

            Button {
                objectName: "leave"
                color: popup.offersReEntry ? Theme.line : Theme.gold
                textColor: popup.offersReEntry ? Theme.text : Theme.textOnGold
                text: Tr.term("InGame/33")
                detail: popup.hideTimer.time
                onClicked: popup.Hide()
            }
            MainButton {
                objectName: "reEnter"
                visible: popup.offersReEntry
                enabled: popup.canReEnter
                text: Tr.term("Common/102")
                detail: popup.reEntryTimer.time
                onClicked: popup.OnClickReEntry()
            }
        }
    }
    Confetti { anchors.fill: parent; visible: !popup.isOut; opacity: popup.progress * (popup.hasWon ? 1 : 0.5) }
}
