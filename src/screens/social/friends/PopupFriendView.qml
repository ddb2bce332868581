import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

PopupFriend {
    id: popup

    PageFrame {
        title: Tr.term("Friends/Title")

        Tabs {
            labels: ["Friends/Title", "Friends/Find", "Friends/Requests", "Friends/Match"].map(term => Tr.term(term))
            current: popup.tab
            onSelected: index => {
                popup.tab = index
                index === PopupFriend.AddFriend ? people.OnClickAskTab() : people.OnClickFriendTab()
            }
        }
        FriendListAdapter {
            id: people
            objectName: "people"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: popup.tab === PopupFriend.Friends || popup.tab === PopupFriend.AddFriend

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Input {
                        objectName: "name"
                        text: people.inputtedName
                        placeholder: Tr.term("Account/Nickname")
                        onEdited: text => people.inputtedName = text
                        onAccepted: people.OnSearchClicked()
                    }
                    IconButton { objectName: "search"; icon: "search"; tint: Theme.text; onClicked: people.OnSearchClicked() }
                }
                List {
                    emptyIcon: people.friendTab ? "friends" : "search"
                    emptyText: Tr.term(people.friendTab ? "Friends/None" : "Friends/FindHint")
                    model: people.rows
                    delegate: PlayerRow {
                        id: person

                        width: people.width

                        IconButton {
                            objectName: "delete"
                            visible: people.friendTab
                            icon: "trash"
                            flat: true
                            onClicked: people.OnClickDelete(person.row.id)
                        }
                        MainButton {
                            objectName: "add"
                            visible: !people.friendTab
                            enabled: person.row.canAdd ?? false
                            compact: true
                            icon: "plus"
                            text: Tr.term("Table/AddFriend")
                            onClicked: people.OnClickAdd(person.row.userKey)
                        }
                    }
                }
                Caption {
                    objectName: "count"
                    Layout.alignment: Qt.AlignHCenter
                    visible: people.friendTab && people.rows.count > 0
                    text: Tr.format("Friends/Count", [people.rows.count])
                }
            }
        }
        FriendListAdapter {
            id: requests
            objectName: "requests"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: popup.tab === PopupFriend.Requests
            isRequestList: true

            List {
                anchors.fill: parent
                emptyIcon: "user"
                emptyText: Tr.term("Friends/NoRequests")
                model: requests.rows
                delegate: FriendRequestRow {
                    width: requests.width
                    onAccepted: requests.OnClickAccept(row.id)
                    onRefused: requests.OnClickRefuse(row.id)
                }
            }
        }
        ScrollColumn {
            visible: popup.tab === PopupFriend.Match

            OneOnOneCreateView {}
            OneOnOneJoinView {}
        }
    }
}
