import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// A road of the table on screen.
RoadView {
    id: view

    property alias type: adapter.type

    road: adapter.road

    // The columns that fit whole: a road no longer than that shows from its first column and does not scroll.
    ScoreBoardAdapter { id: adapter; boardLength: view.height > 0 ? Math.floor(6 * view.width / view.height) : 0 }
}
