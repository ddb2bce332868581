import QtQuick
import Corvane.Lobby
import Corvane.Social
import Corvane.Tournament
import Corvane.Ui

PopupMailbox {
    id: mailbox

    ButtonNoti { id: messages; category: ButtonNoti.Message }
    ButtonNoti { id: gifts; category: ButtonNoti.Gift }
    ButtonNoti { id: tickets; category: ButtonNoti.Ticket }
    PageFrame {
        title: Tr.term("Mail/Title")

        Tabs {
            labels: ["Mail/Messages", "Mail/Gifts", "Mail/Tickets"].map(term => Tr.term(term))
            marks: [messages.marked, gifts.marked, tickets.marked]
            current: mailbox.tab
            onSelected: index => mailbox.SelectTab(index)
        }
        MessageListAdapterView { visible: mailbox.tab === PopupMailbox.Messages }
        GiftListAdapterView {
            visible: mailbox.tab === PopupMailbox.Gifts
            onTicketReturned: mailbox.SelectTab(PopupMailbox.Tickets)
        }
        TicketListAdapterView { visible: mailbox.tab === PopupMailbox.Tickets }
    }
}
