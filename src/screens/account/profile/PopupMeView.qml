import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupMe {
    id: me

    PageFrame {
        title: Tr.term("Account/MyPage")
        actions: LanguageSelectView {}

        Tabs {
            labels: ["Table/Profile", "Settings/Game", "Account/Rewards"].map(term => Tr.term(term))
            current: me.tab
            onSelected: index => me.tab = index
        }
        ScrollColumn {
            visible: me.tab === PopupMe.Profile

            AvatarPanelView { heading: me.nickName; opensProfile: true }
            CardBackPanelView {}
            LinkRow { objectName: "myAccount"; icon: "user"; text: Tr.term("Account/MyAccount"); onClicked: me.OnClickMyAccount() }
            LinkRow { objectName: "cashier"; icon: "wallet"; text: Tr.term("Account/Cashier"); onClicked: me.OnClickCashier() }
        }
        ScrollColumn {
            visible: me.tab === PopupMe.Game
            spacing: 12

            LinkRow { objectName: "betSize"; icon: "coin"; text: Tr.term("Settings/BetSize"); onClicked: me.OnClickBetSize() }
            GameSettings {}
        }
        ScrollColumn {
            visible: me.tab === PopupMe.Reward

            Panel {
                Layout.fillWidth: true
                implicitHeight: totals.implicitHeight + 2 * totals.anchors.margins

                ColumnLayout {
                    id: totals
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: 16

                    Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 160; implicitHeight: 160; name: "In_Gold_1M" }
                    Caption { Layout.fillWidth: true; text: Tr.term("Rakeback/ThisWeek"); size: 32; centered: true }
                    Label {
                        objectName: "thisWeek"
                        Layout.fillWidth: true
                        text: me.thisWeek
                        color: Theme.gold
                        size: Theme.display
                        bold: true
                        centered: true
                    }
                    Caption { Layout.fillWidth: true; text: Tr.term("Rakeback/About"); centered: true; wrapMode: Text.Wrap }
                    InfoRow { objectName: "allTime"; Layout.topMargin: Theme.gap; label: Tr.term("Rakeback/AllTime"); value: me.allTime }
                }
            }
            LinkRow { objectName: "rewardHistory"; icon: "history"; text: Tr.term("Rakeback/History"); onClicked: me.OnClickRewardHistory() }
        }
    }
}
