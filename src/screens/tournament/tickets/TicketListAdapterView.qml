import QtQuick
import QtQuick.Layouts
import Corvane.Tournament
import Corvane.Ui

TicketListAdapter {
    id: tickets

    objectName: "tickets"
    Layout.fillWidth: true
    Layout.fillHeight: true

    List {
        anchors.fill: parent
        emptyIcon: "ticket"
        emptyText: Tr.term("Mtt/NoTickets")
        model: tickets.rows
        delegate: Pressable {
            id: ticket

            required property var row

            objectName: "ticket" + row.itemID
            width: tickets.width
            height: 168
            enabled: !remain.expired
            pressedScale: 0.985
            ListView.onPooled: visible = false
            ListView.onReused: visible = true
            onClicked: tickets.OnClickTicket(row.itemID)

            Panel { anchors.fill: parent }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 32
                spacing: 32

                Icon { icon: "ticket"; size: 84; tint: Theme.gold }
                ColumnLayout {
                    spacing: 8

                    TextFlowAniView { objectName: "name"; Layout.fillWidth: true; text: ticket.row.title ?? ""; bold: true }
                    RowLayout {
                        visible: ticket.row.isTimed ?? false
                        spacing: 10

                        Icon { icon: "clock"; size: 32; tint: Theme.muted }
                        Caption { objectName: "remain"; Layout.fillWidth: true; text: remain.expired ? Tr.term("Common/34") : remain.time }
                        CountdownTimer { id: remain; type: CountdownTimer.Item; hasExpired: true; countDownTo: ticket.row.expireTime ?? new Date(NaN) }
                    }
                }
                Icon { icon: "forward"; size: 44; tint: Theme.muted }
            }
        }
    }
}
