import QtQuick
import QtQuick.Layouts
import Corvane.Tournament

TournamentListAdapter {
    id: adapter

    Layout.fillWidth: true
    Layout.fillHeight: true

    TournamentRows { anchors.fill: parent; model: adapter.rows; onTapped: id => adapter.OnClickTournament(id) }
}
