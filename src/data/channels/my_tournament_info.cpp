/*
 * Fills a registration from the server's JSON, copies it with another ticket, and writes it out as
 * text.
 */
#include "data/channels/my_tournament_info.h"

#include "data/fields.h"
#include "engine/format.h"

namespace Corvane::DataPool {

MyTournamentInfo::MyTournamentInfo(const Json& data) {
    const Fields fields(data);
    fields.Read("mtt_id", MTTID);
    fields.Read("addon_cnt", RemainAddonCnt);
    fields.Read("rebuy_cnt", RemainRebuyCnt);
    fields.Read("re_entry_seq", ReEntrySeq);
    fields.Read("is_join", IsJoin);
    fields.Read("is_end", IsEnd);
    // Unlike the other fields, the ticket may be absent and then stays 0.
    fields.ReadIfPresent("ticket_id", TicketID);
}

// Copies everything first, so that the new ticket replaces the copied one.
MyTournamentInfo::MyTournamentInfo(const MyTournamentInfo& info, uint32_t ticketID) : MyTournamentInfo(info) {
    TicketID = ticketID;
}

QString MyTournamentInfo::ToString() const {
    // The numbers in braces pick the arguments, so the sequence prints before the two flags though
    // it is passed after them.
    return Format("MTTID:{0}, AddonCnt:{1}, RebuyCnt:{2}, ReEntrySeq:{5} IsJoin:{3}, IsEnd:{4} TicketID: {6}", MTTID,
                  RemainAddonCnt, RemainRebuyCnt, IsJoin, IsEnd, ReEntrySeq, TicketID);
}

}  // namespace Corvane::DataPool
