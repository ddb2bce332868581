import QtQuick
import Corvane.Ui

// A Baccarat table, with the big road of its shoe.
GoldTableRow {
    id: entry

    height: headHeight + road.height + 132

    Tag {
        objectName: "cardOpen"
        x: 480
        y: (entry.headHeight - height) / 2
        width: Math.min(implicitWidth, 176)
        text: Tr.term(entry.row.isAuto ? "OutGame/9" : "OutGame/10")
        tone: entry.row.isAuto ? "#DB6237" : "#36A641"
    }
    Label { objectName: "players"; x: 670; height: entry.headHeight; text: entry.row.players ?? ""; bold: true }
    Label { objectName: "round"; x: 840; height: entry.headHeight; text: entry.row.round ?? ""; bold: true }
    RoadView { id: road; x: 28; y: entry.headHeight; width: entry.width - 2 * x; height: 196; road: entry.row.road }
}
