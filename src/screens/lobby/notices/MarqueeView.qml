import QtQuick
import Corvane.Lobby
import Corvane.Ui

Marquee {
    id: marquee

    clip: true
    textWidth: measure.implicitWidth

    Label { id: measure; visible: false; text: marquee.message; size: 32 }
    Row {
        x: marquee.contentX
        spacing: marquee.spacing

        Repeater {
            model: marquee.times

            Label { height: marquee.height; text: marquee.message; size: measure.size }
        }
    }
}
