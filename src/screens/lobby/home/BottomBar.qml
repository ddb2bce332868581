import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

Rectangle {
    id: bar

    required property HomeLobby lobby

    implicitHeight: 148
    color: Theme.surface

    ButtonNoti { id: missions; category: ButtonNoti.Mission }
    Divider { width: parent.width }
    RowLayout {
        anchors.fill: parent
        spacing: 0

        MenuButton {
            objectName: "home"
            icon: "home"
            term: "Lobby/Home"
            textColor: bar.lobby.view === HomeLobby.Home ? Theme.gold : Theme.muted
            onClicked: bar.lobby.OnHomeClicked()
        }
        MenuButton { objectName: "friends"; icon: "friends"; term: "Lobby/Friends"; onClicked: bar.lobby.OnFriendClicked() }
        MenuButton {
            objectName: "missions"
            icon: "mission"
            term: "Lobby/Missions"
            marked: missions.marked
            onClicked: bar.lobby.OnMissionClicked()
        }
        MenuButton { objectName: "hands"; icon: "history"; term: "Lobby/Hands"; onClicked: bar.lobby.OnRecordClicked() }
        MenuButton { objectName: "ranking"; icon: "ranking"; term: "Lobby/Ranking"; onClicked: bar.lobby.OnRankClicked() }
    }
}
