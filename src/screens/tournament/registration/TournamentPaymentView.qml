import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

TournamentPayment {
    id: payment

    property bool showsChoice: true

    component Choice: Pressable {
        id: choice

        property bool isOn
        property string icon
        property string text
        readonly property color tone: isOn ? Theme.gold : Theme.muted

        implicitHeight: Theme.touch

        Panel { anchors.fill: parent; highlighted: choice.isOn; color: choice.isOn ? Theme.faded(Theme.gold, 0.14) : Theme.raised }
        RowLayout {
            anchors.centerIn: parent
            spacing: 16

            Icon { icon: choice.icon; size: 48; tint: choice.tone }
            Label { Layout.maximumWidth: choice.width - 100; text: choice.text; color: choice.tone; bold: true }
        }
    }

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: Theme.gap

        ButtonRow {
            visible: payment.showsChoice

            Choice {
                objectName: "money"
                enabled: payment.isMoneyOpen
                isOn: !payment.isTicket
                icon: "coin"
                text: Tr.term("Mtt/Money")
                onClicked: payment.SetBuyInText(false)
            }
            Choice {
                objectName: "ticket"
                enabled: payment.isTicketOpen
                isOn: payment.isTicket
                icon: "ticket"
                text: payment.ticketLabel
                onClicked: payment.SetBuyInText(true)
            }
        }
        InfoRow { objectName: "price"; label: payment.buyIn; value: payment.buyInMsg; valueColor: Theme.gold }
    }
}
