import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

// SettingSwitch { setting: "Voice"; term: "Settings/Voice" }
PopupSettingToggleBtn {
    id: toggle

    property string term
    // Stands before the switch.
    property alias extra: extraRow.data

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight

    SettingRow {
        id: row
        anchors.fill: parent
        enabled: toggle.interactable
        text: Tr.term(toggle.term)

        Row { id: extraRow }
        Switch { objectName: toggle.setting; isOn: toggle.isOn; onToggled: on => toggle.OnValueChanged(on) }
    }
}
