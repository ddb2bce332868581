import QtQuick
import QtQuick.Layouts
import Corvane.Lobby
import Corvane.Ui

ColumnLayout {
    id: page

    required property HomeLobby lobby

    spacing: Theme.gap

    BannerListAdapterView { Layout.fillWidth: true }
    HomeAnnouncementView { Layout.fillWidth: true }
    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        HomeGameButtonView { objectName: "ringGames"; subType: 1; term: "Lobby/Ring"; tone: Theme.green; cards: ["AS", "KH"] }
        HomeGameButtonView { objectName: "goldTournaments"; subType: 8; term: "Lobby/Tournaments"; tone: "#9B6BF2"; icon: "trophy" }
        HomeGameButtonView { objectName: "goldTables"; subType: 6; term: "Lobby/GoldTables"; tone: Theme.gold; icon: "crown" }
        HomeGameButtonView { objectName: "baccarat"; subType: 21; term: "Lobby/Baccarat"; tone: Theme.red; cards: ["9D", "KS"] }
        HomeGameButtonView { objectName: "sitGo"; subType: 3; term: "Lobby/SitGo"; tone: Theme.blue; icon: "clock" }
        HomeGameButtonView {
            objectName: "allInOrFold"
            subType: 10
            term: "Lobby/AllInOrFold"
            tone: Theme.muted
            cards: ["AC", "AD", "KS", "KH"]
        }
    }
    Panel {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        implicitHeight: 312

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap / 2
            columns: 4

            MenuButton { objectName: "wheel"; icon: "star"; tint: Theme.gold; term: "Lobby/Wheel"; onClicked: page.lobby.OnWheelClicked() }
            MenuButton { objectName: "freeGold"; icon: "coin"; tint: Theme.gold; term: "Lobby/FreeGold"; onClicked: page.lobby.OnFreeChargeAdsClicked() }
            MenuButton { objectName: "coupons"; icon: "ticket"; tint: Theme.gold; term: "Lobby/Coupons"; onClicked: page.lobby.OnCouponClicked() }
            MenuButton { objectName: "rakeback"; icon: "wallet"; tint: Theme.gold; term: "Lobby/Rakeback"; onClicked: page.lobby.OnRakebackBtnClicked() }
            MenuButton { objectName: "safe"; icon: "safe"; tint: Theme.text; term: "Lobby/Safe"; onClicked: page.lobby.OnSafeClicked() }
            MenuButton { objectName: "notices"; icon: "megaphone"; tint: Theme.text; term: "Lobby/Notices"; onClicked: page.lobby.OnAnnounceClicked() }
            MenuButton { objectName: "social"; icon: "globe"; tint: Theme.text; term: "Lobby/Social"; onClicked: page.lobby.OnSocialClicked() }
            MenuButton { objectName: "support"; icon: "chat"; tint: Theme.text; term: "Lobby/Support"; onClicked: page.lobby.OnInquiryClicked() }
        }
    }
}
