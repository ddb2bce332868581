import QtQuick
import Corvane.Holdem
import Corvane.Ui

// What a tournament adds to the scene.
Item {
    TournamentMyRankBtn {
        id: myRank

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 156
        width: plate.width
        height: plate.height

        CornerPlate { id: plate; objectName: "rankButton"; icon: "ranking"; markup: myRank.label; onClicked: myRank.OnClick() }
    }
    Addon {
        id: addon

        anchors.horizontalCenter: parent.horizontalCenter
        y: place.y
        width: 560
        height: place.height

        readonly property ActionSlot place: ActionSlot { index: 0 }

        MainButton { objectName: "addOn"; anchors.fill: parent; icon: "plus"; text: Tr.term("InGame/140"); onClicked: addon.OnClick() }
    }
    TournamentStartCountView { anchors.fill: parent }
    TournamentFinalTableSlotView { anchors.fill: parent }
}
