import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

HomeLobby {
    id: lobby

    Backdrop {}
    TopView { id: topBar; x: Theme.margin; y: 56; width: parent.width - 2 * x; lobby: lobby }

    // The three views take turns in this frame.
    Item {
        x: Theme.margin + lobby.slide * 160
        y: 200
        width: topBar.width
        height: bottomBar.y - y
        opacity: 1 - 0.8 * Math.abs(lobby.slide)

        HomePage { objectName: "Home"; anchors.fill: parent; visible: lobby.view === HomeLobby.Home; lobby: lobby }
        ColumnLayout {
            objectName: "Lobby"
            anchors.fill: parent
            visible: lobby.view === HomeLobby.Lobby
            spacing: 0

            BannerListAdapterView {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight * lobby.bannerScale
                Layout.bottomMargin: Theme.gap * lobby.bannerScale
                visible: lobby.bannerScale > 0
                homeBanner: false
            }
            // Tab i stands for sub type i + 1.
            Tabs {
                visible: !lobby.showsTabSets
                labels: ["Common/HOLDEM", "Common/OMAHA", "Lobby/SitGo", "Common/TOURNAMENT"].map(term => Tr.term(term))
                current: lobby.tab - 1
                onSelected: index => lobby.OnTabToggleOn(index + 1)
            }
            TournamentTabListAdapterView { Layout.fillWidth: true; visible: lobby.showsTabSets }
            ChannelListAdapterView { Layout.topMargin: Theme.gap }
        }
        GoldLobbyView { objectName: "GoldLobby"; anchors.fill: parent; visible: lobby.view === HomeLobby.GoldLobby }
    }
    BottomBar { id: bottomBar; anchors.bottom: parent.bottom; width: parent.width; lobby: lobby }
}
