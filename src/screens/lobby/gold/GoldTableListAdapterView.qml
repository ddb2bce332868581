import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

GoldTableListAdapter {
    id: adapter

    property bool offersQuickPlay: false

    objectName: "goldTableList"
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The headers stand over the rows' columns.
        Row {
            Layout.leftMargin: 140

            GoldFieldToggle { list: adapter; width: 340; field: "MinMax"; term: adapter.isBaccarat ? "Gold/Limits" : "Lobby/Blinds" }
            GoldFieldToggle { list: adapter; width: 260; field: "NeedGold"; term: "Lobby/BuyIn"; visible: !adapter.isBaccarat }
            GoldFieldToggle { list: adapter; width: 190; field: "CardOpen"; term: "Gold/Cards"; visible: adapter.isBaccarat }
            GoldFieldToggle { list: adapter; width: 170; field: "Seat"; term: "Lobby/Players" }
            GoldFieldToggle { list: adapter; width: 160; field: "Round"; term: "Gold/Round"; visible: adapter.isBaccarat }
        }
        List {
            visible: !adapter.isBaccarat
            model: adapter.freeRingTables
            emptyText: Tr.term("Gold/NoTables")
            emptyIcon: "table"
            delegate: FreeRingTableRow { width: ListView.view.width; list: adapter }
        }
        List {
            visible: adapter.isBaccarat
            model: adapter.baccaratTables
            emptyText: Tr.term("Gold/NoTables")
            emptyIcon: "table"
            delegate: BaccaratTableRow { width: ListView.view.width; list: adapter }
        }
        RowLayout {
            Layout.topMargin: Theme.gap
            Layout.fillHeight: false
            spacing: Theme.gap

            IconButton { objectName: "refresh"; icon: "refresh"; onClicked: adapter.RefreshList() }
            CreateGoldTable {
                id: create
                Layout.fillWidth: true
                Layout.fillHeight: true

                Button {
                    objectName: "createTable"
                    anchors.fill: parent
                    enabled: create.interactable
                    icon: "plus"
                    text: Tr.term("Gold/NewTable")
                    onClicked: create.OnClickButton()
                }
            }
            StartRight {
                id: quickPlay
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: adapter.offersQuickPlay

                MainButton {
                    objectName: "quickPlay"
                    anchors.fill: parent
                    enabled: quickPlay.interactable
                    icon: "play"
                    text: Tr.term("Gold/QuickPlay")
                    onClicked: quickPlay.OnClickButton()
                }
            }
        }
    }
}
