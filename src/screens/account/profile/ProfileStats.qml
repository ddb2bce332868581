import QtQuick
import QtQuick.Layouts
import Corvane.Account
import Corvane.Ui

// The statistics of one kind of game, under the tabs that choose the kind.
ColumnLayout {
    id: page

    required property PopupProfile profile
    readonly property var stats: profile.stats

    objectName: "stats"
    spacing: 16

    Tabs {
        labels: [Tr.term("Common/HOLDEM"), Tr.term("Common/TOURNAMENT")]
        enabled: page.profile.isLoaded
        current: page.profile.goldHoldemTab ? 0 : 1
        onSelected: index => page.profile.OnClickTab(index === 0)
    }
    StatRow {
        objectName: "totals"
        terms: page.profile.isRingKind ? ["Profile/Hands", "Profile/BiggestWin", "Profile/WinRate"]
                                       : ["Profile/Tournaments", "Profile/InTheMoney"]
        values: page.profile.isRingKind ? [page.stats.totalHand, page.stats.maxChip, page.stats.avgWinrate]
                                        : [page.stats.totalTournament, page.stats.rankedRatio]
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 164
        radius: Theme.radiusSmall
        color: Theme.raised

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 32
            anchors.rightMargin: Theme.gap
            spacing: 8

            Stat { objectName: "bestHand"; label: Tr.term("Profile/BestHand"); value: page.stats.bestHand || "-"; valueColor: Theme.gold }
            Repeater {
                model: page.profile.bestCards

                Picture {
                    required property string modelData

                    implicitWidth: 90
                    implicitHeight: 126
                    name: modelData
                }
            }
        }
    }
    SectionTitle { text: Tr.term("Profile/Actions") }
    StatRow { terms: ["Profile/Raise", "Profile/Call", "Profile/Check", "Profile/Fold"]; values: page.stats.actions ?? [] }
    SectionTitle { text: Tr.term("Profile/Folds") }
    StatRow { terms: ["Common/PREFLOP", "Common/FLOP", "Common/TURN", "Common/RIVER"]; values: page.stats.folds ?? [] }
}
