import QtQuick
import QtQuick.Layouts
import Corvane.History
import Corvane.Ui

PopupHandRecord {
    id: record

    PageFrame {
        title: Tr.term(record.like ? "OutGame/21" : "OutGame/23")
        actions: Pill {
            objectName: "like"
            text: Tr.term("History/Favorites")
            isOn: record.like
            onToggled: on => record.OnLikeValueChanged(on)
        }

        Caption { Layout.fillWidth: true; text: Tr.term(record.like ? "OutGame/22" : "OutGame/24"); size: 32 }
        List {
            visible: !record.like
            model: record.channels
            emptyIcon: "history"
            emptyText: record.hasSummary ? Tr.term("History/NoHands") : ""
            delegate: ChannelHandRow { width: ListView.view.width; onClicked: record.OnClickChannel(row.key) }
        }
        List {
            visible: record.like
            model: record.favorites
            emptyIcon: "star"
            emptyText: Tr.term("History/NoFavorites")
            delegate: FavoriteHandRow {
                width: ListView.view.width
                onClicked: record.OnClickShowDetailButton(row.key)
                onDeleteClicked: record.OnClickDelete(row.key)
            }
        }
    }
}
