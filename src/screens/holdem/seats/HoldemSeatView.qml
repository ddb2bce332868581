import QtQuick
import Corvane.Table
import Corvane.Holdem

HoldemSeat {
    HoldemPlayerView { id: player; visible: false }
    EmoteView { anchors.centerIn: parent; width: 200; height: 200; scale: player.mine ? 1 : 0.68 }
}
