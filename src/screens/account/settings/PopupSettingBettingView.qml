import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

PopupSettingBetting {
    id: betting

    Layout.fillWidth: true
    Layout.fillHeight: true

    ScrollColumn {
        anchors.fill: parent
        spacing: 12

        ToggleGroup { id: sets }
        ButtonRow {
            Pill { objectName: "ringSet"; text: Tr.term("Common/RING"); group: sets; isOn: betting.isRingSet; onToggled: on => betting.SelectSet(on) }
            Pill { objectName: "tournamentSet"; text: Tr.term("Common/TOURNAMENT"); group: sets; isOn: !betting.isRingSet }
        }
        SectionTitle { text: Tr.term("Common/PREFLOP") }
        Repeater {
            model: 4

            BetComboBoxView { preset: 10 + index; typeKind: "PreFlop" }
        }
        SectionTitle { text: Tr.term("Settings/PostFlop") }
        Repeater {
            model: 4

            BetComboBoxView { preset: 20 + index; typeKind: "PostFlop" }
        }
        SectionTitle { text: Tr.term("Settings/Controls") }
        SettingRow {
            text: Tr.term("Settings/SmallBlindSteps")

            Switch { objectName: "betUnit"; isOn: betting.smallBlindUnit; onToggled: on => betting.smallBlindUnit = on }
        }
        SettingRow {
            text: Tr.term("Settings/LeftHanded")

            Switch { objectName: "betHand"; isOn: betting.leftHanded; onToggled: on => betting.leftHanded = on }
        }
    }
}
