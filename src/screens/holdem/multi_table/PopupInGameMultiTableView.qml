import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Holdem
import Corvane.Lobby
import Corvane.Social

PopupInGameMultiTable {
    id: popup

    PageFrame {
        title: Tr.term("Holdem/AddTable")
        actions: [
            Pill { objectName: "chipSide"; text: Tr.term("Common/CHIP"); group: sides; isOn: !popup.showGoldTab; onToggled: on => { if (on) popup.Set(false) } },
            Pill { objectName: "goldSide"; text: Tr.term("Common/GOLD"); group: sides; isOn: popup.showGoldTab; onToggled: on => { if (on) popup.Set(true) } }
        ]

        ToggleGroup { id: sides }
        Tabs {
            labels: Array.from(popup.tabTerms).map(term => Tr.term(term))
            current: popup.currentTab
            onSelected: index => popup.OnToggleOnSubTypeTab(index)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChannelListAdapterView { anchors.fill: parent; visible: popup.showChannels; forPopup: true; popupSubType: popup.subType }
            GoldTableListAdapterView { anchors.fill: parent; visible: popup.showGoldTables }
            ScrollColumn {
                anchors.fill: parent
                visible: popup.showFriendTables

                OneOnOneCreateView {}
                OneOnOneJoinView {}
            }
        }
    }
}
