import QtQuick
import Corvane.Ui
import Corvane.Holdem

TableButton {
    id: button

    readonly property bool showsCards: cards.length > 0 && winAmount === ""

    objectName: "table" + slot
    x: slot * (width + 16)
    width: 206
    height: 96

    Pressable {
        anchors.fill: parent
        onClicked: button.OnClickButton()

        Panel {
            anchors.fill: parent
            radius: height / 2
            highlighted: button.isCurrent
            color: button.isMyTurn && !button.isCurrent ? Theme.faded(Theme.gold, 0.25) : Theme.surface
        }
        Icon { anchors.centerIn: parent; visible: button.tid === ""; icon: "plus"; size: 40; tint: Theme.muted }
        Row {
            anchors.centerIn: parent
            visible: button.showsCards
            spacing: button.cards.length > 2 ? -16 : 3

            Repeater {
                model: button.cards

                Picture {
                    required property string modelData

                    width: 50
                    height: 70
                    name: modelData
                }
            }
        }
        RichLabel {
            anchors.centerIn: parent
            visible: !button.showsCards && button.winAmount === ""
            markup: button.stateText
            wrapMode: Text.NoWrap
            color: button.isCurrent ? Theme.text : Theme.muted
            size: 30
            bold: true
        }
        Label {
            anchors.fill: parent
            anchors.margins: 16
            text: button.winAmount
            color: Theme.gold
            size: 32
            bold: true
            centered: true
            fontSizeMode: Text.HorizontalFit
        }
        ProgressBar {
            objectName: "timeGauge"
            x: 40
            y: parent.height + 6
            width: parent.width - 2 * x
            height: 8
            visible: button.isMyTurn
            fill: button.timeGauge
            tone: fill < 0.3 ? Theme.red : Theme.gold
        }
    }
}
