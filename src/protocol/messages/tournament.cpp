/*
 * Builds the data of the tournament requests and hands it to SendData. Most are keyed by a
 * tournament id, with a table, ticket or nickname added where the request needs one. Table ids
 * come from the caller, not from the current table, so a request can concern a table the player is
 * not sitting at. The two list requests stop early on an empty list, and entering a tournament
 * first raises an event.
 */
#include "protocol/messages/tournament.h"

#include "foundation/convert.h"
#include "foundation/debug.h"
#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::TOURNAMENT {

using CommonUtil::ConvertTo;

void TournamentAddOn::Send(uint32_t mttID, int64_t ticketID) {
    SendData({{Key::MTT_ID, mttID}, {Key::TICKET_ID, ticketID}});
}

void TournamentChipRankList::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentEnter::Send(const Json& mttID, uint16_t reEntrySeq) {
    // Raised before the request goes out, so listeners run while the player has not yet entered.
    // It does not show that the server accepted the entry.
    RequestContext::Instance().OnEnteringTournament.Raise();
    // The id is turned into text whatever form it came in, so the number 42 is sent as "42".
    SendData({{Key::MTT_ID, ConvertTo<QString>(mttID)}, {Key::RE_ENTRY_SEQ, reEntrySeq}});
}

void TournamentGetPlayerTID::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void JoinTournament::Send(const std::vector<uint32_t>& mttList) {
    // Returning here means no request and so no reply; a caller that waits for one must check the
    // list itself.
    if (mttList.empty()) return;
    SendData({{Key::MTT_LIST, mttList}});
}

void TournamentLeave::Send(uint32_t mttID, const QString& tid) {
    SendData({{Key::MTT_ID, mttID}, {Key::TID, tid}});
}

void TournamentList::Send(NetCommon::HOLDEM_SUB_TYPE subType) {
    SendData({{Key::SUB_TYPE, subType}});
}

void TournamentLobbyTablePlayerList::Send(uint32_t mttID, const QString& tid) {
    SendData({{Key::MTT_ID, mttID}, {Key::TID, tid}});
}

void TournamentMyChipRank::Send(uint32_t mttID, const QString& tmtNick) {
    SendData({{Key::MTT_ID, mttID}, {Key::TMT_NICK, tmtNick}});
}

void TournamentObserverEnter::Send(uint32_t mttID, const QString& tid) {
    SendData({{Key::MTT_ID, mttID}, {Key::TID, tid}});
}

void TournamentObserverLeave::Send(uint32_t mttID, const QString& tid) {
    SendData({{Key::MTT_ID, mttID}, {Key::TID, tid}});
}

void TournamentPrizeAmount::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentRebuy::Send(uint32_t mttID, int64_t ticketID) {
    SendData({{Key::MTT_ID, mttID}, {Key::TICKET_ID, ticketID}});
}

void TournamentReg::Send(uint32_t mttID, int64_t ticketID, uint16_t reEntrySeq) {
    SendData({{Key::MTT_ID, mttID}, {Key::TICKET_ID, ticketID}, {Key::RE_ENTRY_SEQ, reEntrySeq}});
}

void TournamentRegCancel::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentRegCancelPreInfo::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentRegUserList::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentShotClockInfo::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

void TournamentShotClockUse::Send(uint32_t mttID, const QString& tid) {
    SendData({{Key::MTT_ID, mttID}, {Key::TID, tid}});
}

void TournamentStateList::Send(const std::vector<uint32_t>& mttIDs) {
    // Logged ahead of the empty check, so a call that sends nothing still leaves a line with the
    // count 0.
    Debug::LogFormat("TournamentStateList Send mttIDCount : {0}", mttIDs.size());
    if (mttIDs.empty()) return;
    // The field is MTT_IDS here but MTT_LIST in JoinTournament, although both carry a list of
    // tournament ids.
    SendData({{Key::MTT_IDS, mttIDs}});
}

void TournamentTableList::Send(uint32_t mttID) {
    SendData({{Key::MTT_ID, mttID}});
}

}  // namespace Corvane::TOURNAMENT
