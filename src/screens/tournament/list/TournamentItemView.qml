import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

// TournamentItemView { mttID: popup.mttID; inPopup: true }
TournamentItem {
    id: item

    implicitHeight: 230
    timer: CountdownTimer { parent: item; type: CountdownTimer.TournamentItem }

    Panel { anchors.fill: parent }
    Picture { anchors.fill: parent; name: item.background; radius: Theme.radius; opacity: 0.6 }
    Panel { anchors.fill: parent; color: "transparent"; highlighted: item.isRegistered }
    RowLayout {
        x: Theme.margin
        y: 26
        width: parent.width - x - 32
        height: 56
        spacing: Theme.gap / 2

        TextFlowAniView {
            objectName: "name"
            Layout.fillWidth: true
            text: item.title
            textColor: item.titleColor
            size: Theme.heading
            bold: true
        }
        Icon { visible: item.isRubyPrize; icon: "ruby"; size: 44; tint: Theme.red }
        Tag { visible: item.isOpen; text: Tr.term("Lobby/Register"); tone: Qt.lighter(Theme.blue, 1.2) }
        Tag {
            objectName: "status"
            visible: text !== ""
            text: item.status.replace("\n", " · ")
            tone: item.statusColor
            solid: item.timerTitle === ""
        }
    }
    Row {
        id: stats

        readonly property real unit: width / (item.inPopup ? 3.2 : 3.8)

        x: Theme.margin
        y: 118
        width: parent.width - 2 * x
        spacing: 0

        Stat { width: 1.15 * stats.unit; label: Tr.term("Lobby/Prize"); value: item.prize; valueColor: Theme.gold }
        Stat {
            width: (item.inPopup ? 1.2 : 0.95) * stats.unit
            label: Tr.term("Lobby/BuyIn")
            value: item.buyIn
            valueColor: item.textColor
        }
        Stat { width: (item.inPopup ? 0.85 : 1.05) * stats.unit; label: item.timerTitle; value: item.timer.time }
        Stat {
            width: 0.65 * stats.unit
            visible: !item.inPopup
            label: Tr.term("Lobby/Players")
            value: item.userCount
            valueColor: item.textColor
        }
    }
}
