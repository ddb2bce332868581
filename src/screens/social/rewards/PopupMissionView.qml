import QtQuick
import QtQuick.Layouts
import Corvane.Social
import Corvane.Ui

PopupMission {
    id: missions

    PageFrame {
        title: Tr.term("Mission/Title")

        Tabs {
            labels: [Tr.term("Mission/Daily"), Tr.term("Mission/Weekly")]
            marks: [missions.canClaimDaily, missions.canClaimWeekly]
            current: missions.dailyTab ? 0 : 1
            onSelected: index => missions.SelectPeriod(index === 0)
        }
        List {
            id: list
            spacing: 16
            model: missions.rows
            delegate: MissionRow { width: list.width; onClaimed: missions.OnClickClaim(row.id) }
        }
        MainButton {
            objectName: "claimAll"
            Layout.fillWidth: true
            enabled: missions.dailyTab ? missions.canClaimDaily : missions.canClaimWeekly
            text: Tr.term("Mission/ClaimAll")
            onClicked: missions.OnClickClaimAll()
        }
    }
}
