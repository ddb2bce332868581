import QtQuick
import QtQuick.Layouts
import Corvane.Ui
import Corvane.Table
import Corvane.Holdem

PopupInGameResult {
    id: popup

    readonly property var trophyTones: [Theme.gold, "#CBD5E6", "#CE8A54", Theme.blue]

    PopupFrame {
        closable: false
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignHCenter
            icon: popup.isPrized ? "trophy" : "cards"
            size: 190
            tint: popup.isPrized ? popup.trophyTones[popup.trophy] : Theme.muted
        }
        Label { objectName: "title"; Layout.fillWidth: true; text: popup.labels[0] ?? ""; size: Theme.title; bold: true; centered: true }
        Caption { Layout.fillWidth: true; text: popup.labels[1] ?? ""; size: Theme.body; centered: true }
        InfoRow { objectName: "rank"; visible: popup.rank > 0; label: Tr.term("Holdem/Place"); value: popup.rank }
        InfoRow {
            objectName: "prize"
            visible: popup.isPrized
            label: Tr.term("Holdem/Prize")

            TextFlowAniView {
                Layout.preferredWidth: 520
                text: popup.prize
                textColor: Theme.gold
                defaultPivot: TextFlowAni.Right
                size: Theme.heading
                bold: true
            }
        }
        Caption {
            Layout.fillWidth: true
            visible: popup.cards.length + popup.players.length > 0
            text: Tr.term(popup.cards.length > 0 ? "Holdem/FinalHand" : "Holdem/LastHandWinners")
            centered: true
        }
        RowLayout {
            objectName: "finalHand"
            Layout.alignment: Qt.AlignHCenter
            visible: popup.cards.length > 0
            spacing: 8

            Repeater {
                model: popup.cards

                PlayingCard {
                    required property var modelData
                    required property int index

                    // The hole cards stand apart from the board.
                    Layout.rightMargin: index === 1 ? Theme.gap : 0
                    implicitWidth: 105
                    implicitHeight: 147
                    name: modelData.picture
                    gray: modelData.gray
                }
            }
        }
        Row {
            objectName: "players"
            Layout.alignment: Qt.AlignHCenter
            visible: popup.players.length > 0

            Repeater {
                model: popup.players

                Column {
                    id: winner

                    required property var modelData

                    spacing: 8

                    AvatarView {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 132
                        height: width
                        avatarID: winner.modelData.avatarID
                        userKey: winner.modelData.userKey
                    }
                    Label { width: 260; text: winner.modelData.name; size: 30; centered: true }
                }
            }
        }
        MainButton { objectName: "ok"; Layout.fillWidth: true; Layout.topMargin: 8; text: Tr.term("Common/CONFIRM"); onClicked: popup.Click(0) }
    }
    Confetti { anchors.fill: parent; visible: popup.rank === 1; opacity: popup.progress }
}
