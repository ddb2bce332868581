import QtQuick
import Corvane.Ui
import Corvane.Baccarat

// A road of the table on screen.
RoadView {
    id: view

    property alias type: adapter.type

    road: adapter.road

    ScoreBoardAdapter { id: adapter; boardLength: view.height > 0 ? Math.ceil(6 * view.width / view.height) : 0 }
}
