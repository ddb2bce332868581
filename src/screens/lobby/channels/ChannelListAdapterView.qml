import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Tournament
import Corvane.Ui

ChannelListAdapter {
    id: adapter

    objectName: "channelList"
    Layout.fillWidth: true
    Layout.fillHeight: true
    tlvo: filters

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        TournamentListViewOptionView { id: filters; Layout.fillWidth: true; visible: false }
        List {
            visible: !adapter.isTournamentChannel
            model: adapter.channels
            emptyText: Tr.term("Lobby/NoChannels")
            delegate: ChannelRow { width: ListView.view.width; onClicked: adapter.OnClickChannel(Number(row.key)) }
        }
        TournamentRows {
            objectName: "tournaments"
            visible: adapter.isTournamentChannel
            model: adapter.tournaments
            onTapped: id => adapter.OnClickTournament(id)
            onDragEnded: if (atYEnd) adapter.GetTournametList()
        }
    }
}
