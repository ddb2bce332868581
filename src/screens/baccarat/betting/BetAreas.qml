import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// Every bet area of the cloth. One is called "Tie" or "Super6" if it is shared, and "Player3" if it is a seat's.
Item {
    component Area: BetAreaBtn {
        id: area

        readonly property rect box: BaccaratLayout.area(betType, seatNum)
        readonly property color tone: BaccaratLayout.tones[betType]
        readonly property bool isLit: interactable || myBetEffect || winEffect

        objectName: BaccaratLayout.names[betType] + (seatNum || "")
        x: box.x
        y: box.y
        width: box.width
        height: box.height
        enabled: interactable

        Pressable {
            anchors.fill: parent
            opacity: 1
            onClicked: area.OnClick()

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: area.winEffect ? Theme.faded(Theme.gold, 0.3)
                                      : area.isLit ? Theme.faded(Qt.darker(area.tone, 1.3), 0.8) : Theme.faded(Qt.darker(area.tone, 2.6), 0.3)
                border.width: area.isLit ? 4 : Theme.hairline
                border.color: area.winEffect || area.interactable ? Theme.gold
                                                                  : Theme.faded(Theme.text, area.myBetEffect ? 0.9 : 0.2)
            }
            Label {
                x: 8
                y: 6
                width: parent.width - 16
                text: BaccaratLayout.title(area.betType)
                color: area.isLit ? Theme.text : Theme.faded(Qt.lighter(area.tone, 1.5), 0.9)
                size: area.seatNum ? 25 : 28
                bold: true
                centered: true
                fontSizeMode: Text.HorizontalFit
            }
        }
    }

    Repeater {
        model: 2 * BaccaratLayout.seatCount

        Area {
            required property int index

            betType: index % 2 + 1
            seatNum: Math.floor(index / 2) + 1
        }
    }
    Repeater {
        model: BaccaratLayout.sideBets

        Area {
            required property int modelData

            betType: modelData
        }
    }
}
