import QtQuick
import Corvane.Ui
import Corvane.Holdem

HoldemMain {
    id: main

    anchors.fill: parent

    Backdrop {}
    // Under the felt, so that whatever can be tapped there comes first.
    MouseArea {
        y: 170
        width: parent.width
        height: 1530
        onPressed: mouse => switchBar.OnTouchBegan(mouse.x)
        onPositionChanged: switchBar.OnTouchMoved()
        onReleased: mouse => switchBar.OnTouchEnded(mouse.x)
    }
    HoldemFelt { anchors.fill: parent }
    TableCorners { anchors.fill: parent }
    IconButton { objectName: "menu"; x: Theme.gap; y: Theme.gap; icon: "menu"; onClicked: main.OnClickMenu() }
    TableButtonManager { id: switchBar; objectName: "switchBar"; x: 172; y: 36; width: 872; height: 96 }
    Column {
        x: 32
        y: 240
        visible: main.showTableListButton

        IconButton { objectName: "tableList"; width: 84; height: 84; icon: "table"; onClicked: main.OnClickDebugTMTTBLList() }
        Label { text: main.tmtInfo; size: Theme.small }
    }
    BottomButtonsView { anchors.fill: parent }
    TournamentLayer { anchors.fill: parent; scene: main }
    InGameTimerView { anchors.fill: parent }
}
