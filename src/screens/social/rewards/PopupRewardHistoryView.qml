import QtQuick
import Corvane.Social
import Corvane.Ui

PopupRakeback {
    id: history

    PopupFrame {
        title: Tr.term("Rakeback/History")
        subtitle: Tr.term("Rakeback/About")
        cardHeight: 1100

        List {
            id: list
            spacing: 16
            emptyIcon: "wallet"
            emptyText: Tr.term("Rakeback/None")
            model: history.rows
            delegate: InfoRow {
                required property var row

                objectName: "reward"
                width: list.width
                label: row.date ?? ""
                value: row.amount ?? ""
                valueColor: Theme.gold
            }
        }
    }
}
