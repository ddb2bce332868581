import QtQuick
import QtQuick.Layouts
import Corvane.Engine
import Corvane.Lobby
import Corvane.Ui

Popup {
    AnnounceListAdapter { id: notices }
    PageFrame {
        title: Tr.term("Lobby/Notices")

        List {
            model: notices.rows
            emptyIcon: "megaphone"
            delegate: Pressable {
                id: entry

                required property var row

                objectName: "notice" + row.key
                width: ListView.view.width
                height: 156
                pressedScale: 0.985
                onClicked: notices.OnClickAnnounce(Number(row.key))

                Panel { anchors.fill: parent }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.gap

                    ColumnLayout {
                        spacing: 8

                        Label { Layout.fillWidth: true; text: entry.row.title ?? ""; bold: true }
                        Caption { text: entry.row.time ?? "" }
                    }
                    Icon { icon: "forward"; size: 44; tint: Theme.muted }
                }
            }
        }
    }
}
