import QtQuick
import Corvane.Holdem
import Corvane.Ui

TournamentStartCount {
    id: start

    objectName: "startCount"
    visible: false

    MouseArea { anchors.fill: parent; visible: start.block }
    CountDisc { visible: start.secondsLeft > 0; count: start.secondsLeft; caption: Tr.term("Common/38"); highlighted: start.block }
    TableBanner { visible: start.secondsLeft === 0; title: Tr.term("Mtt/GoodLuck") }
}
