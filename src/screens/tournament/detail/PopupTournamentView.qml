import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

PopupTournament {
    id: popup

    component PageTab: Pressable {
        id: tab

        required property int page
        property string term
        readonly property bool isCurrent: popup.tab === page

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 108
        onClicked: popup.tab = page

        Label {
            anchors.fill: parent
            anchors.margins: 8
            text: Tr.term(tab.term)
            color: tab.isCurrent ? Theme.gold : Theme.muted
            font.weight: Font.DemiBold
            centered: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 22
        }
        Divider { anchors.bottom: parent.bottom; width: parent.width }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 6; radius: 3; color: Theme.gold; visible: tab.isCurrent }
    }

    PageFrame {
        title: Tr.term("Common/TOURNAMENT")

        TournamentItemView { objectName: "card"; Layout.fillWidth: true; mttID: popup.mttID; inPopup: true }
        RowLayout {
            Layout.fillHeight: false
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: 12

            Icon { icon: "ranking"; size: 44; tint: Theme.muted }
            Caption { text: Tr.term("Mtt/MyRank"); size: 32 }
            Label { objectName: "myRank"; text: popup.myRank; color: Theme.gold; bold: true }
            Label { objectName: "leftPlayer"; Layout.fillWidth: true; text: popup.leftPlayer; color: Theme.muted }
            Icon { icon: "friends"; size: 44; tint: Theme.muted }
            Label { objectName: "totalPlayer"; text: popup.totalPlayer; size: 32; bold: true }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.topMargin: -Theme.gap / 2
            spacing: 0

            PageTab { objectName: "infoTab"; page: PopupTournament.DetailInfo; term: "Mtt/Details" }
            PageTab { objectName: "blindTab"; page: PopupTournament.Blinds; term: "Lobby/Blinds"; visible: popup.hasLevels }
            PageTab { objectName: "prizeTab"; page: PopupTournament.Prizes; term: "Mtt/Prizes"; visible: popup.hasPrizes }
            PageTab { objectName: "playerTab"; page: PopupTournament.Players; term: "Lobby/Players" }
            PageTab {
                objectName: "progressTab"
                page: PopupTournament.Progress
                term: "Mtt/Progress"
                visible: popup.hasLevels
                enabled: popup.canShowProgress
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TournamentInfoPage { objectName: "info"; anchors.fill: parent; visible: popup.tab === PopupTournament.DetailInfo }
            TournamentBlindPage { objectName: "levels"; anchors.fill: parent; visible: popup.tab === PopupTournament.Blinds }
            TournamentPrizePage { objectName: "prizes"; anchors.fill: parent; visible: popup.tab === PopupTournament.Prizes }
            TournamentPlayerPage { anchors.fill: parent; visible: popup.tab === PopupTournament.Players }
            TournamentProgressPage { objectName: "progress"; anchors.fill: parent; visible: popup.tab === PopupTournament.Progress }
        }
        Button {
            objectName: "register"
            Layout.fillWidth: true
            enabled: popup.isRegEnabled
            text: popup.regLabel
            // The cancel label is dark red, read on a light face.
            color: popup.isRegCancel ? Theme.text : Theme.gold
            textColor: popup.regLabelColor
            onClicked: popup.OnClickRegButton()
        }
    }
}
