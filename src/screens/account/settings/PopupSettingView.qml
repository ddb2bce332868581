import QtQuick
import Corvane.Account
import Corvane.Ui

PopupSetting {
    id: settings

    PageFrame {
        title: Tr.term("Table/Settings")
        actions: LanguageSelectView {}

        Tabs {
            labels: ["Settings/Game", "Settings/Betting", "Settings/Account"].map(term => Tr.term(term))
            current: settings.tab
            onSelected: index => settings.tab = index
        }
        ScrollColumn {
            visible: settings.tab === PopupSetting.Game
            spacing: 12

            GameSettings {}
            SectionTitle { text: Tr.term("Settings/About") }
            LinkRow { objectName: "inquiry"; icon: "chat"; text: Tr.term("Inquiry/Title"); onClicked: settings.OnClickInquiry() }
            LinkRow { objectName: "terms"; icon: "info"; text: Tr.term("Settings/Terms"); onClicked: settings.OnClickTermsOfService() }
            LinkRow { objectName: "privacy"; icon: "lock"; text: Tr.term("Settings/Privacy"); onClicked: settings.OnClickPrivacyPolicy() }
            SettingRow {
                objectName: "version"
                text: Tr.format("Settings/Version", [settings.version])

                Tag { text: Tr.term(settings.needUpdate ? "Common/98" : "Common/97"); tone: settings.needUpdate ? Theme.gold : Theme.green }
                MainButton { objectName: "update"; visible: settings.needUpdate; compact: true; text: Tr.term("Title/Update"); onClicked: settings.OnClickUpdate() }
            }
        }
        PopupSettingBettingView { visible: settings.tab === PopupSetting.Betting }
        PopupSettingAccountView { visible: settings.tab === PopupSetting.Account }
    }
}
