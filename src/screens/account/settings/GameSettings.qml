import QtQuick.Layouts
import Corvane.Ui

ColumnLayout {
    spacing: 12

    SectionTitle { text: Tr.term("Settings/Sound") }
    SettingRow {
        text: Tr.term("Common/93")

        ComboBoxBtnView { objectName: "volume"; kind: "SoundEffect" }
    }
    SettingSwitch { setting: "Voice"; term: "Settings/Voice" }

    SectionTitle { text: Tr.term("Settings/Poker") }
    SettingSwitch { setting: "AutoRebuy"; term: "Common/94"; extra: ComboBoxBtnView { objectName: "rebuyLevel"; kind: "AutoRebuy" } }
    SettingSwitch { setting: "FourColorCards"; term: "Settings/FourColors" }
    SettingSwitch { setting: "CardOpen"; term: "Settings/CardOpen" }
    SettingSwitch { setting: "ViewBBUnit"; term: "Settings/BigBlinds" }
    SettingSwitch { setting: "AutoFocus"; term: "Settings/AutoFocus" }

    SectionTitle { text: Tr.term("Settings/Baccarat") }
    SettingSwitch { setting: "Baccarat_AutoOpen"; term: "Settings/AutoOpen" }
    SettingSwitch { setting: "Baccarat_ShowDetail"; term: "Settings/ShowDetail" }

    SectionTitle { text: Tr.term("Settings/Alerts") }
    SettingSwitch { setting: "TournamentAlarm"; term: "Settings/TournamentAlarm" }
    SettingSwitch { setting: "PushAlarm"; term: "Settings/Push" }
    SettingSwitch { setting: "PushAlarm_Night"; term: "Settings/PushNight" }
    SettingSwitch { setting: "ProfilePrivate"; term: "Settings/PrivateProfile" }
}
