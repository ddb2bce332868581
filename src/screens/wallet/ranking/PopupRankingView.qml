import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Wallet

PopupRanking {
    id: ranking

    readonly property int rowHeight: 120
    readonly property real pitch: rowHeight + list.spacing
    readonly property real scrolled: list.contentY - list.originY

    firstVisible: Math.ceil((scrolled - 1) / pitch)
    lastVisible: Math.floor((scrolled + 1 + list.height - rowHeight) / pitch)

    ToggleGroup { id: periodTypes }
    PageFrame {
        title: Tr.term("Ranking/Title")

        Tabs {
            labels: [Tr.term("Common/RING"), Tr.term("Common/TOURNAMENT")]
            current: ranking.isRing ? 0 : 1
            onSelected: index => ranking.SetRing(index === 0)
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 16

            Pill {
                objectName: "weekly"
                group: periodTypes
                text: Tr.term("Ranking/Weekly")
                isOn: ranking.isWeekly
                onToggled: on => ranking.SetWeekly(on)
            }
            Pill { objectName: "monthly"; group: periodTypes; text: Tr.term("Ranking/Monthly"); isOn: !ranking.isWeekly }
            Item { Layout.fillWidth: true }
            DropDown {
                objectName: "period"
                options: ranking.periods
                current: ranking.period
                onSelected: index => ranking.SelectPeriod(index)
            }
        }
        RankingPodium { objectName: "podium"; visible: !ranking.isEmpty; model: ranking.podium }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                id: list

                objectName: "rankers"
                anchors.fill: parent
                spacing: 12
                model: ranking.rankers
                emptyIcon: "ranking"
                emptyText: ranking.isEmpty ? Tr.term("Ranking/Nobody") : ""
                delegate: RankingRow { objectName: "ranker"; width: list.width; height: ranking.rowHeight }
            }
            Repeater {
                model: ranking.pinned

                RankingRow {
                    objectName: ranking.showHeader ? "header" : "tail"
                    visible: ranking.showHeader || ranking.showTail
                    y: ranking.showHeader ? 0 : list.height - height
                    width: list.width
                    height: ranking.rowHeight
                }
            }
        }
    }
}
