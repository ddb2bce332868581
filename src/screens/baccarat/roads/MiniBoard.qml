import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// The small board over the table. It shows the big road or the bead plate, and a tap on it asks for the full board.
Panel {
    id: board

    property bool showsBeads: false
    signal opened

    width: 752
    height: 172
    radius: Theme.radiusSmall

    TableRoad {
        x: 8
        y: 8
        width: 650
        height: 156
        type: board.showsBeads ? ScoreBoardAdapter.BeadPlate : ScoreBoardAdapter.BigRoad
        style: board.showsBeads ? RoadPicture.Bead : RoadPicture.Ring
    }
    Pressable { objectName: "miniBoard"; width: 658; height: parent.height; onClicked: board.opened() }
    Pressable {
        objectName: "switchRoad"
        x: 658
        width: parent.width - x
        height: parent.height
        onClicked: board.showsBeads = !board.showsBeads

        Column {
            anchors.centerIn: parent
            spacing: 28

            Rectangle { width: 40; height: 40; radius: 20; color: "transparent"; border.width: 7; border.color: board.showsBeads ? Theme.line : Theme.gold }
            Rectangle { width: 40; height: 40; radius: 20; color: board.showsBeads ? Theme.gold : Theme.line }
        }
    }
}
