import QtQuick
import Corvane.Lobby
import Corvane.Ui

TournamentTabListAdapter {
    id: bar

    implicitHeight: 108

    Divider { anchors.bottom: parent.bottom; width: parent.width }
    ListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: bar.tabs
        delegate: Pressable {
            id: tab

            required property var row
            readonly property bool current: row.key === bar.tabSetID

            objectName: "tabSet" + row.key
            // A part of the fourth tab shows that there are more.
            width: list.width / Math.max(1, Math.min(list.count, 3.5))
            height: list.height
            onClicked: bar.Choose(row.key)

            Label {
                anchors.fill: parent
                text: tab.row.term ? Tr.term(tab.row.term) : ""
                color: tab.current ? Theme.gold : Theme.muted
                font.weight: Font.DemiBold
                centered: true
            }
            Picture { anchors.centerIn: parent; width: 264; height: 88; name: tab.row.picture ?? ""; opacity: tab.current ? 1 : 0.6 }
            Rectangle { anchors.bottom: parent.bottom; visible: tab.current; width: parent.width; height: 6; radius: 3; color: Theme.gold }
        }
    }
    Connections {
        target: bar.tabs

        function onScrollRequested(index) {
            list.positionViewAtIndex(index, ListView.Center)
        }
    }
}
