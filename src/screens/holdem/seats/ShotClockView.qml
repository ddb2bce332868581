import QtQuick
import Corvane.Ui
import Corvane.Holdem

ShotClock {
    id: clock

    readonly property color tone: alert ? Theme.red : Theme.blue

    objectName: "shotClock"
    width: FeltStyle.avatarSize + 24
    height: width

    Rectangle { anchors.fill: parent; radius: width / 2; color: FeltStyle.plate; border.width: 8; border.color: clock.tone }
    Repeater {
        model: 12
        Item {
            required property int index

            anchors.centerIn: parent
            rotation: index * 30

            Rectangle { x: -1.5; y: -66; width: 3; height: 10; color: Theme.muted; antialiasing: true }
        }
    }
    Item {
        anchors.centerIn: parent
        rotation: clock.secondHand

        Rectangle { x: -3; y: -70; width: 6; height: 32; radius: 3; color: Theme.gold; antialiasing: true }
    }
    Label { anchors.centerIn: parent; text: clock.secondsLeft; color: clock.alert ? Theme.red : Theme.text; size: Theme.title; bold: true }
}
