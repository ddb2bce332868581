import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

PopupTournamentDetailInfo {
    id: info

    ScrollColumn {
        anchors.fill: parent

        Picture {
            objectName: "offInfo"
            Layout.fillWidth: true
            Layout.preferredHeight: 500
            visible: name !== ""
            name: info.offInfo
            radius: Theme.radius
        }
        FactGroup {
            Fact { label: Tr.term("Mtt/Game"); value: info.isOff ? "" : Tr.term("Mtt/NoLimit") }
            Fact { label: Tr.term("Mtt/Format"); value: info.isOff ? "" : Tr.term("Mtt/MultiTable") }
            Fact { objectName: "startTime"; label: Tr.term("Lobby/Start"); value: info.startTime }
            Fact { objectName: "regEndTime"; label: Tr.term("Mtt/RegEnd"); value: info.regEndTime }
            Fact { objectName: "minMaxUser"; label: Tr.term("Mtt/MinMax"); value: info.minMaxUser }
            StartChipFact { value: info.startChip }
            Fact { objectName: "blindLevelUp"; label: Tr.term("Mtt/LevelTime"); value: info.blindLevelUp }
            Fact { label: Tr.term("InGame/79"); value: info.breakTime }
            Fact { objectName: "shotClock"; label: Tr.term("Mtt/ShotClock"); value: info.shotClock }
            Fact { objectName: "reEntry"; label: Tr.term("Mtt/ReEntry"); value: info.reEntry }
            Fact { objectName: "rebuy"; label: Tr.term("InGame/139"); value: info.rebuyCount && info.buyInNChip + "  ·  " + info.rebuyCount }
            Fact { objectName: "addon"; label: Tr.term("InGame/140"); value: info.addonCount && info.buyInNChip + "  ·  " + info.addonCount }
        }
        FactGroup {
            visible: info.startChipTypeMsg !== ""

            Fact { objectName: "endType"; label: Tr.term("Mtt/EndsWhen"); value: info.endType }
            Fact { objectName: "startChipType"; label: info.startChipTypeTitle; value: info.startChipTypeMsg }
        }
        Button {
            objectName: "nextTournament"
            Layout.fillWidth: true
            visible: info.nextTournamentDate !== ""
            icon: "trophy"
            size: Theme.body
            text: info.nextTournamentTitle
            detail: info.nextTournamentDate
            onClicked: info.OnClickNextTournament()
        }
        Caption { Layout.fillWidth: true; visible: info.isPrizeTypeRuby; text: Tr.term("Mtt/RubyPrizes"); centered: true }
        ButtonRow {
            Button {
                objectName: "qualifyingSchedule"
                visible: info.hasQualifyingSchedule
                compact: true
                icon: "clock"
                text: Tr.term("Common/53")
                onClicked: info.OnClickQualifyingSchedule()
            }
            Button {
                objectName: "gotoInfo"
                enabled: info.hasLink
                compact: true
                icon: "globe"
                text: Tr.term("Mtt/MoreInfo")
                onClicked: info.OnClickGotoInfo()
            }
        }
    }
}
