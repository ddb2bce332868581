import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

OneOnOneCreate {
    id: panel

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.margin

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap / 2

            Label { Layout.fillWidth: true; text: Tr.term("Friends/Create"); size: Theme.heading; bold: true }
            ToggleGroup { id: currency }
            Pill { objectName: "goldStakes"; text: Tr.term("Common/GOLD"); group: currency; isOn: panel.gold; onToggled: on => panel.SetGold(on) }
            Pill { objectName: "chipStakes"; text: Tr.term("Common/CHIP"); group: currency; isOn: !panel.gold }
        }
        RowLayout {
            spacing: Theme.gap / 2

            Repeater {
                model: panel.stakes

                Pill {
                    required property var row

                    objectName: "stake" + row.cid
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 100
                    text: row.label ?? ""
                    enabled: row.affordable ?? false
                    isOn: row.cid === panel.selectedCID
                    onToggled: on => panel.OnToggleValueChanged(row.cid, on)
                }
            }
        }
        InfoRow {
            objectName: "buyin"
            label: Tr.term("Table/BuyIn")
            value: panel.buyin || Tr.term("Friends/ChooseStake")
            valueColor: panel.buyin ? Theme.gold : Theme.muted
        }
        MainButton {
            objectName: "create"
            Layout.fillWidth: true
            enabled: panel.selectedCID !== 0
            text: Tr.term("Friends/Open")
            onClicked: panel.OnClickCreate()
        }
    }
}
