import QtQuick
import Corvane.Baccarat

// The layer of the chips: a spot for every seat on each of the six bets.
BaccaratChipManager {
    Repeater {
        model: 6 * BaccaratLayout.seatCount

        Spot {
            required property int index
            readonly property int type: index % 6 + 1
            readonly property int seat: Math.floor(index / 6) + 1

            name: "bet" + type + "_" + seat
            x: BaccaratLayout.pile(type, seat).x
            y: BaccaratLayout.pile(type, seat).y
            // A pile hides the ones behind it.
            z: y
        }
    }
}
