import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Baccarat

// A sheet over the head of the table. It may open at every round, so it leaves the bet areas in reach.
PopupInGameScoreBoard {
    id: popup

    component Derived: TableRoad {
        width: 210
        height: 96
        cellsPerSquare: 2
        interactive: true
    }
    // What the three derived roads would get next: a ring, a dot and a slash.
    component Prediction: Row {
        id: prediction

        property int side
        property var colors

        spacing: 10

        Caption { text: BaccaratLayout.title(prediction.side); color: BaccaratLayout.tones[prediction.side]; size: 26; bold: true }
        Rectangle { y: 3; width: 26; height: 26; radius: 13; color: "transparent"; border.width: 5; border.color: prediction.colors[0] ?? "transparent" }
        Rectangle { y: 3; width: 26; height: 26; radius: 13; color: prediction.colors[1] ?? "transparent" }
        Rectangle { y: 13; width: 30; height: 6; radius: 3; rotation: -45; antialiasing: true; color: prediction.colors[2] ?? "transparent" }
    }

    useOverlay: false

    Panel {
        x: 16
        y: 16 - 60 * (1 - popup.progress)
        width: parent.width - 32
        height: 632
        radius: Theme.radiusLarge
        opacity: popup.progress

        MouseArea { anchors.fill: parent }
        Label { objectName: "round"; x: 36; height: 104; text: popup.round; size: Theme.heading; bold: true }
        Row {
            anchors.right: close.left
            anchors.rightMargin: Theme.gap
            y: 36
            visible: popup.showDetail
            spacing: 28

            Caption { text: Tr.term("Baccarat/Next"); size: 26 }
            Prediction { side: BaccaratLayout.player; colors: popup.ifPlayerWins }
            Prediction { side: BaccaratLayout.banker; colors: popup.ifBankerWins }
        }
        IconButton { id: close; objectName: "close"; anchors.right: parent.right; anchors.rightMargin: 8; y: -6; icon: "close"; flat: true; onClicked: popup.Hide() }

        TableRoad { x: 28; y: 104; width: 336; height: 288; type: ScoreBoardAdapter.BeadPlate; style: RoadPicture.Bead; interactive: true }
        TableRoad { x: 374; y: 104; width: 646; height: popup.showDetail ? 184 : 288; interactive: true }
        Row {
            objectName: "derivedRoads"
            x: 374
            y: 296
            visible: popup.showDetail
            spacing: 8

            Derived { type: ScoreBoardAdapter.BigEyeRoad; style: RoadPicture.Ring }
            Derived { type: ScoreBoardAdapter.SmallRoad; style: RoadPicture.Dot }
            Derived { type: ScoreBoardAdapter.CockroachRoad; style: RoadPicture.Slash }
        }

        Row {
            objectName: "counts"
            x: 28
            y: 414

            Repeater {
                model: popup.counts

                Column {
                    id: count

                    required property int index
                    required property string modelData

                    spacing: 4

                    Caption {
                        width: 165
                        text: BaccaratLayout.title(count.index + 1)
                        color: BaccaratLayout.tones[count.index + 1]
                        size: 25
                        centered: true
                        // Some languages name the pairs at length; a smaller title still tells the columns apart.
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                    }
                    Label { width: 165; text: count.modelData; size: 26; bold: true; centered: true; fontSizeMode: Text.HorizontalFit }
                }
            }
        }
        Divider { x: 28; y: 504; width: parent.width - 56 }
        RowLayout {
            x: 36
            y: 520
            width: parent.width - 72
            spacing: 32

            Caption {
                objectName: "limits"
                Layout.fillWidth: true
                text: Tr.format("Baccarat/MainLimits", [popup.mainBetAmount]) + "\n"
                      + Tr.format("Baccarat/SideLimits", [popup.sideBetAmount])
                size: 26
            }
            CheckBox { objectName: "showDetail"; text: Tr.term("Baccarat/ShowDetail"); size: 28; isOn: popup.showDetail; onToggled: on => popup.OnToggleShowDetail(on) }
            CheckBox { objectName: "autoOpen"; text: Tr.term("Baccarat/AutoOpen"); size: 28; isOn: popup.autoOpen; onToggled: on => popup.OnToggleAutoOpen(on) }
        }
    }
}
