import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

// The table with all that lies on it. It leaves the top 170 and the bottom 220 pixels to the scene's bars.
Felt {
    width: 1080
    height: 1920

    // Enough for nine Omaha hands and a board, and for nine tall bets with a raise and two pots.
    ObjectPool {
        initChipCount: 220
        initChipStackCount: 28
        templateList: [
            { type: "ChipStackGroup", view: "ChipStackGroupView", count: 14 },
            { type: "Card", view: "HoldemCardView", count: 41 },
            { type: "Seat", view: "HoldemSeatView", count: 9 },
            { type: "ChatAction", view: "ChatActionView", count: 6 }
        ]
    }
    HoldemChipManager {}
    SeatManager {}
    HoldemCardManager {
        id: cards

        Repeater {
            model: cards.faces
            Picture {
                required property string modelData

                visible: false
                width: FeltStyle.cardSize.width
                height: FeltStyle.cardSize.height
                resolution: FeltStyle.faceResolution
                name: modelData
            }
        }
    }

    TableCloth { anchors.fill: parent; showPrint: !result.visible }
    GameResultView { id: result; anchors.horizontalCenter: parent.horizontalCenter; y: 1112 }
    TableAnchors { anchors.fill: parent }
    RiverCardAniView { x: 540; y: 930; area: Qt.rect(0, 170, 1080, 1920 - 170 - 220) }
    CardOpenView { anchors.fill: parent }
}
