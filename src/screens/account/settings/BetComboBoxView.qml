import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

BetComboBox {
    id: box

    required property int index
    // The ComboBoxBtn kind of the type button.
    property string typeKind

    objectName: "preset" + preset
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight

    SettingRow {
        id: row
        anchors.fill: parent
        text: Tr.format("Settings/RaiseButton", [box.index + 1])

        ComboBoxBtnView { objectName: "number"; visible: kind !== ""; kind: box.valueKind; preset: box.preset }
        ComboBoxBtnView { objectName: "type"; implicitWidth: 230; kind: box.typeKind; preset: box.preset }
    }
}
