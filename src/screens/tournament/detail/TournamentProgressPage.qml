import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

PopupTournamentProgress {
    id: page

    component Figure: Stat {
        Layout.preferredWidth: 1
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        centered: true
    }

    blindTimer: CountdownTimer { parent: page }
    breakTimeTimer: CountdownTimer { parent: page; type: CountdownTimer.TournamenInfoBreakTime }

    ScrollColumn {
        anchors.fill: parent

        FactGroup {
            highlighted: page.isBreakTime

            Tag {
                objectName: "level"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                text: page.isBreakTime ? Tr.term("InGame/79") : Tr.term("Mtt/Level") + " " + page.curBlindLv
                size: Theme.body
                tone: page.isBreakTime ? Theme.gold : Theme.green
            }
            Label {
                objectName: page.isBreakTime ? "breakTimer" : "blindTimer"
                Layout.fillWidth: true
                Layout.preferredHeight: 170
                text: page.isBreakTime ? page.breakTimeTimer.time : page.blindTimer.time.trim() || "-"
                size: page.isBreakTime ? Theme.title : Theme.display
                bold: true
                centered: true
            }
            Fact { objectName: "curBlind"; label: Tr.term("Lobby/Blinds"); value: page.curBlind }
            Fact { objectName: "nextBlind"; label: Tr.term("Mtt/NextBlinds"); value: page.nextBlind }
            StartChipFact { value: page.startChip }
        }
        FactGroup {
            RowLayout {
                Figure { objectName: "rank"; label: Tr.term("Mtt/MyRank"); value: page.myRank }
                Figure { objectName: "userCount"; label: Tr.term("Mtt/Remaining"); value: page.userCount }
                Figure { objectName: "prize"; label: Tr.term("Lobby/Prize"); value: page.prize; valueColor: Theme.gold }
            }
        }
        FactGroup {
            RowLayout {
                Figure { objectName: "maxChip"; label: Tr.term("Mtt/Largest"); value: page.maxChip }
                Figure { objectName: "avgChip"; label: Tr.term("Mtt/Average"); value: page.avgChip }
                Figure { objectName: "minChip"; label: Tr.term("Mtt/Smallest"); value: page.minChip }
            }
        }
    }
}
