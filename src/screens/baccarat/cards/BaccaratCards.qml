import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// The layer of the cards. They are its children, and sort themselves among the others by z.
BaccaratCardManager {
    anchors.fill: parent
    playerCardScore: player.score
    bankerCardScore: banker.score
    cardOpenManualMode: squeeze

    component Pair: PairEffect {
        id: pair
        x: BaccaratLayout.sideX(type, 140)
        y: 366
        z: 15

        Banner {
            objectName: "pair"
            visible: pair.presence > 0
            scale: pair.presence
            size: 38
            tone: BaccaratLayout.tones[pair.type]
            text: Tr.term("Baccarat/" + BaccaratLayout.names[pair.type] + "Pair")
        }
    }

    SideView { id: player; type: BaccaratLayout.player }
    SideView { id: banker; type: BaccaratLayout.banker }
    Spot { name: "Auto_Card1"; x: 390; y: 860; scale: 2.5 }
    Spot { name: "Auto_Card2"; x: 690; y: 860; scale: 2.5 }
    Spot { name: "Auto_Card3"; x: 540; y: 860; scale: 2.5 }
    Pair { type: BaccaratLayout.player }
    Pair { type: BaccaratLayout.banker }
    WinEffect {
        id: win
        x: 540
        y: 336
        z: 15

        Banner {
            objectName: "result"
            visible: win.type !== 0
            scale: win.presence
            tone: BaccaratLayout.tones[win.type]
            text: (win.type === BaccaratLayout.tie ? BaccaratLayout.title(win.type)
                                                   : Tr.format("Baccarat/Wins", [BaccaratLayout.title(win.type)]))
                  + (win.isSuper6 ? " · " + Tr.term("Baccarat/Super6") : "")
        }
    }
    SqueezePanel { id: squeeze; z: 30 }
}
