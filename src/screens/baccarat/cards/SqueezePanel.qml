import QtQuick
import Corvane.Ui
import Corvane.Baccarat

CardOpenManualMode {
    id: panel

    anchors.fill: parent

    component Place: Spot {
        y: 990
        rotation: -90
        scale: BaccaratLayout.squeezeScale
    }

    Place { id: first; name: "Squeeze_Card1"; x: 282 }
    Place { id: second; name: "Squeeze_Card2"; x: 798 }
    Place { id: third; name: "Squeeze_Card3"; x: 540 }

    // It leaves the cards and points at the head of the table in view.
    Panel {
        objectName: "squeezePanel"
        x: 16
        y: 652
        width: parent.width - 32
        height: 770
        visible: panel.isShown
        radius: Theme.radiusLarge
        border.color: Theme.faded(Theme.gold, 0.6)

        MouseArea { anchors.fill: parent }
        Label {
            objectName: "squeezeTitle"
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            text: panel.leaderName ? Tr.format("Baccarat/Squeezing", [panel.leaderName])
                                   : panel.sideName ? Tr.term("Baccarat/" + panel.sideName) : ""
            color: Theme.gold
            bold: true
            centered: true
        }
        ProgressBar {
            x: Theme.margin
            y: parent.height - 44
            width: parent.width - 2 * x
            fill: panel.timeGauge
            tone: fill < 0.5 ? Theme.red : Theme.gold
        }
    }
    SqueezeView { objectName: "squeeze1"; spot: first }
    SqueezeView { objectName: "squeeze2"; spot: second }
    SqueezeView { objectName: "squeeze3"; spot: third }
}
