import QtQuick
import Corvane.Engine
import Corvane.Tournament
import Corvane.Ui

// The tournaments that a ticket opens, or the earlier or later phases of one. The opener sets one of the three ids.
Popup {
    id: popup

    property int ticketItemID
    property int qualifyngSchedule
    property int targetEvent

    PageFrame {
        title: Tr.term(popup.targetEvent ? "Common/52" : popup.qualifyngSchedule ? "Common/53" : "Common/54")

        TournamentListAdapterView {
            type: popup.targetEvent ? TournamentListAdapter.TargetEvent
                : popup.qualifyngSchedule ? TournamentListAdapter.QualifyngSchedule : TournamentListAdapter.Ticket
            ticketItemID: popup.ticketItemID
            mttID: popup.targetEvent || popup.qualifyngSchedule
        }
    }
}
