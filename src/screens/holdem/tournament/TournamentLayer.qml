import QtQuick
import Corvane.Holdem
import Corvane.Ui

// What a tournament adds to the scene.
Item {
    id: layer

    required property HoldemMain scene

    TournamentMyRankBtn {
        id: myRank

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 156
        width: plate.width
        height: plate.height

        CornerPlate { id: plate; objectName: "rankButton"; icon: "ranking"; markup: myRank.label; onClicked: myRank.OnClick() }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: myRank.y + myRank.height + 12
        visible: myRank.visible
        spacing: 8

        IconButton { objectName: "tournamentPrize"; width: 84; height: 84; icon: "trophy"; onClicked: layer.scene.OnClickPrize() }
        IconButton { objectName: "tournamentRanking"; width: 84; height: 84; icon: "crown"; onClicked: layer.scene.OnClickRank() }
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
