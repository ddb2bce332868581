import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

MessageListAdapter {
    id: messages

    objectName: "messages"
    Layout.fillWidth: true
    Layout.fillHeight: true
    onPageLoaded: index => list.positionViewAtIndex(index, ListView.Beginning)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        List {
            id: list
            objectName: "list"
            emptyIcon: "mail"
            emptyText: Tr.term("Mail/NoMessages")
            model: messages.rows
            delegate: Item {
                id: entry

                required property var row

                width: messages.width
                height: request.implicitHeight
                ListView.onPooled: visible = false
                ListView.onReused: visible = true

                FriendRequestRow {
                    id: request
                    anchors.fill: parent
                    visible: entry.row.isRequest === true
                    row: entry.row
                    onAccepted: messages.OnClickAnswer(row.id, true)
                    onRefused: messages.OnClickAnswer(row.id, false)
                }
                Pressable {
                    objectName: "message"
                    anchors.fill: parent
                    visible: entry.row.isRequest === false
                    pressedScale: 0.985
                    onClicked: messages.OnClickMessage(entry.row.id)

                    Panel { anchors.fill: parent }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 44
                        anchors.rightMargin: 32
                        spacing: 44

                        Icon { icon: "mail"; size: 68; tint: entry.row.unread ? Theme.gold : Theme.muted }
                        ColumnLayout {
                            spacing: 6

                            Label { Layout.fillWidth: true; text: entry.row.title ?? ""; bold: entry.row.unread ?? false }
                            Caption { text: entry.row.date ?? "" }
                        }
                        Badge { marked: entry.row.unread ?? false; scale: 0.7 }
                    }
                }
            }
        }
        ButtonRow {
            Button {
                objectName: "more"
                size: 32
                enabled: messages.canLoadMore
                text: Tr.term("Mail/More")
                onClicked: messages.GetMessageList()
            }
            Button {
                objectName: "refuseAll"
                size: 32
                enabled: messages.hasRequests
                text: Tr.term("Mail/RefuseAll")
                onClicked: messages.OnClickAnswerAll(false)
            }
            MainButton {
                objectName: "acceptAll"
                size: 32
                enabled: messages.hasRequests
                text: Tr.term("Mail/AcceptAll")
                onClicked: messages.OnClickAnswerAll(true)
            }
        }
    }
}
