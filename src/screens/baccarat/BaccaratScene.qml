import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Baccarat

BaccaratMain {
    id: scene

    anchors.fill: parent

    ObjectPool {
        templateList: [
            { type: "Card", view: "BaccaratCardView", count: 12 },
            { type: "BaccaratChipStatck", view: "BaccaratChipStackView", count: 12 },
            { type: "ChatAction", view: "ChatActionView", count: 2 }
        ]
    }
    Backdrop {}
    BaccaratFelt { grade: scene.grade }
    BetAreas {}

    IconButton { objectName: "menu"; x: Theme.gap; y: Theme.gap; icon: "menu"; onClicked: scene.OnClickMenu() }
    MiniBoard { x: 164; y: Theme.gap; onOpened: scene.OnClickMiniBoard() }
    IconButton { objectName: "exit"; x: 1080 - Theme.gap - width; y: Theme.gap; icon: "exit"; onClicked: scene.OnClickExit() }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 204
        spacing: 36

        TableIDTextView {}
        Caption { objectName: "betInfo"; text: scene.betInfo; color: Theme.gold; size: 26 }
        Caption { objectName: "cardLeft"; text: Tr.format("Baccarat/Dealt", [scene.cardLeft]); size: 26 }
        ObserverCountView {}
    }

    Repeater {
        model: BaccaratLayout.seatCount

        BaccaratPlayerView {
            required property int index

            seatNum: index + 1
        }
    }
    BaccaratChips {}
    BaccaratTimerView { x: 40; y: 1432 }
    IconButton { objectName: "chat"; x: 1080 - Theme.margin - width; y: 1460; icon: "chat"; onClicked: scene.OnClickChat() }
    BetBarView { y: 1640 }

    BaccaratCards {}
    Banner {
        objectName: "shoeNotice"
        x: 540
        y: BaccaratLayout.cardRow
        visible: scene.isLastHand || scene.isShuffling
        text: Tr.term(scene.isShuffling ? "Baccarat/Shuffling" : "Baccarat/LastHand")
    }
    BaccaratChat {}

    Loader {
        active: scene.isDeveloper
        sourceComponent: BaccaratCheatView { x: 70; y: 1430 - height; visible: false }
    }
    Column {
        x: 724
        y: 1452
        visible: scene.isDeveloper
        spacing: 8

        Button { objectName: "nextCards"; width: 190; height: 68; compact: true; size: 24; text: Tr.term("Baccarat/NextCards"); onClicked: scene.OnClickCheat() }
        Pill { objectName: "autoPlay"; width: 190; height: 68; size: 24; text: Tr.term("Baccarat/AutoPlay"); isOn: scene.autoPlay; onToggled: on => scene.autoPlay = on }
    }
}
