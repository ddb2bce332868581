import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupFreeChargeAds {
    id: ads

    PopupFrame {
        title: Tr.term("Ads/Title")
        subtitle: Tr.term("Ads/Hint")

        BalanceCard { objectName: "remainGold"; icon: "play"; label: Tr.term("Ads/Remaining"); amount: ads.remainGold }
        ButtonRow {
            Button {
                objectName: "watchChipAd"
                enabled: ads.canWatchChipAd
                icon: "play"
                text: Tr.term("Common/CHIP")
                onClicked: ads.OnClickWatchChipAd()
            }
            MainButton {
                objectName: "watchGoldAd"
                enabled: ads.canWatchGoldAd
                icon: "play"
                text: Tr.term("Common/GOLD")
                onClicked: ads.OnClickWatchGoldAd()
            }
        }
        Caption { Layout.fillWidth: true; visible: !ads.isGoldAdLoaded; text: Tr.term("Ads/None"); centered: true }
        FreeRefillView {}
    }
}
