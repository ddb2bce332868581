import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// One side's place on the cloth: its three card slots, its name and point, and its leader's token.
Item {
    id: side

    required property int type
    readonly property string name: BaccaratLayout.names[type]
    readonly property color tone: BaccaratLayout.tones[type]
    readonly property alias score: score
    readonly property real middle: BaccaratLayout.sideX(type, 140)

    component Slot: Spot {
        y: BaccaratLayout.cardRow

        Rectangle {
            anchors.centerIn: parent
            width: BaccaratLayout.cardSize.width - 4
            height: BaccaratLayout.cardSize.height - 4
            radius: 10
            color: Theme.faded("black", 0.1)
            border.width: 2
            border.color: Theme.faded(Theme.text, 0.16)
            antialiasing: true
        }
    }

    Slot { name: side.name + "_Card1"; x: side.middle - 60 }
    Slot { name: side.name + "_Card2"; x: side.middle + 60 }
    Slot { name: side.name + "_Card3"; x: BaccaratLayout.sideX(side.type, 342); rotation: -90 }
    Spot { name: side.name + "_Leader"; x: BaccaratLayout.sideX(side.type, 304); y: 608 }

    CardScore {
        id: score
        x: side.middle - width / 2
        y: 576
        width: 244
        height: 64
        type: side.type

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.darker(side.tone, score.number >= 0 ? 1.25 : 1.9)
            border.width: score.hasWon ? 4 : Theme.hairline
            border.color: score.hasWon ? Theme.gold : Theme.faded(Theme.text, 0.3)
        }
        Label {
            x: 12
            // Stops short of the point's disc, which stands inside the plate's right end.
            width: parent.width - 2 * x - (score.number >= 0 ? point.width - x : 0)
            height: parent.height
            text: BaccaratLayout.title(side.type)
            size: 32
            bold: true
            centered: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
        }
        Rectangle {
            id: point
            objectName: side.name + "PointDisc"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: score.number >= 0
            width: 76
            height: width
            radius: width / 2
            scale: score.bounce
            color: score.hasWon ? Theme.gold : Theme.text
            antialiasing: true

            Label { objectName: side.name + "Point"; visible: score.showsNumber; anchors.centerIn: parent; text: score.number; color: Theme.page; size: 52; bold: true }
        }
    }
    LeaderMark {
        objectName: side.name + "Leader"
        width: 60
        height: 60
        type: side.type

        Rectangle { anchors.fill: parent; radius: width / 2; color: side.tone; border.width: 4; border.color: Theme.gold }
        Icon { anchors.centerIn: parent; icon: "crown"; size: 36 }
    }
}
