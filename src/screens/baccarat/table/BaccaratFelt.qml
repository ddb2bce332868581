import QtQuick
import Corvane.Ui
import Corvane.Table
import Corvane.Baccarat

// The table, with the dealer's things at its head: the discard tray, the chip rack and the shoe.
Item {
    id: felt

    property int grade

    component Tray: Rectangle {
        anchors.centerIn: parent
        radius: 14
        color: Theme.faded(Theme.page, 0.85)
        border.width: Theme.hairline
        border.color: Theme.faded(Theme.gold, 0.45)
    }

    Cloth { x: 36; y: 256; width: 1008; height: 1260; radius: 300; line: false; shade: [0, 1, 4, 2][felt.grade] }

    Spot {
        name: "discard"
        x: 322
        y: 346
        rotation: -90
        scale: 0.5

        Tray { width: 140; height: 190; radius: 24; color: Theme.faded(Theme.page, 0.35); border.width: 4 }
    }
    Spot {
        name: "house"
        x: 540
        y: 342

        Tray { width: 268; height: 68 }
        Row {
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: ["100K", "1M", "10M", "100M", "1B"]

                Picture {
                    required property string modelData

                    width: 46
                    height: 46
                    name: "In_Gold_" + modelData
                }
            }
        }
    }
    Spot {
        name: "shoe"
        x: 758
        y: 346
        rotation: 90
        scale: 0.5

        Tray { width: 140; height: 190; radius: 24; border.width: 4 }
        PlayingCard { anchors.centerIn: parent; width: 110; height: 154; name: "Card_Back_Red"; resolution: 0.6 }
    }
    Spot { name: "shoeMouth"; x: 700; y: 366 }
}
