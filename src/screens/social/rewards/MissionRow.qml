import QtQuick
import QtQuick.Layouts
import Corvane.Ui

Panel {
    id: mission

    required property var row
    signal claimed

    objectName: "mission" + row.id
    height: 186
    highlighted: row.canClaim ?? false
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        spacing: 32

        ColumnLayout {
            spacing: 8

            Label { Layout.fillWidth: true; text: mission.row.title ?? Tr.term("Mission/Title"); bold: true }
            RowLayout {
                spacing: 10

                Picture { visible: chip.visible; implicitWidth: 36; implicitHeight: 36; name: "in_chips_100" }
                Label { id: chip; Layout.rightMargin: Theme.gap; visible: text !== ""; text: mission.row.chip ?? ""; size: 30 }
                Picture { visible: gold.visible; implicitWidth: 36; implicitHeight: 36; name: "In_Gold_1M" }
                Label { id: gold; visible: text !== ""; text: mission.row.gold ?? ""; size: 30; color: Theme.gold }
            }
            RowLayout {
                visible: mission.row.count !== undefined
                spacing: Theme.gap

                ProgressBar { fill: mission.row.fill ?? 0; tone: fill >= 1 ? Theme.green : Theme.blue }
                Caption { objectName: "count"; text: mission.row.count ?? "" }
            }
            TimerView {
                objectName: "timer"
                visible: mission.row.resetsAt !== undefined
                countDownTo: mission.row.resetsAt ?? new Date(NaN)
                postFix: Tr.term("Common/162")
                color: Theme.muted
                size: Theme.small
            }
        }
        Button {
            objectName: "claim"
            compact: true
            enabled: mission.row.canClaim ?? false
            color: enabled ? Theme.gold : Theme.line
            textColor: enabled ? Theme.textOnGold : Theme.text
            text: Tr.term(mission.row.isClaimed ? "Common/DONE" : "OutGame/7")
            onClicked: mission.claimed()
        }
    }
}
