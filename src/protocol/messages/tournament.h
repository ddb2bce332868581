/*
 * Binds each tournament message to its pair of codes and gives the requests with fields a typed
 * Send, implemented in tournament.cpp. Pushes carry a server code only, and requests without
 * fields derive from PlainRequest and need no Send here. The type names don't always match the
 * code names, so go by the template arguments when following a message in a log. Tournament ids
 * are 32-bit numbers except in TournamentEnter, which takes a Json value.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// Multi-table tournaments: lists, registration, entering, watching, rebuys and rankings.
namespace Corvane::TOURNAMENT {

struct TournamentNotiCancel : ServerPush<TournamentNotiCancel, STOC::S_TOURNAMENT_NOTI_CANCEL> {};
struct TournamentNotiStart : ServerPush<TournamentNotiStart, STOC::S_TOURNAMENT_NOTI_START> {};
// Its code has no TOURNAMENT in its name, unlike those of the two pushes above.
struct TournamentNotiTMTListReset : ServerPush<TournamentNotiTMTListReset, STOC::S_NOTI_TMT_LIST_RESET> {};

struct TournamentMyInfo : PlainRequest<TournamentMyInfo, CTOS::C_TOURNAMENT_MY_INFO, STOC::S_TOURNAMENT_MY_INFO> {};
// The codes behind this type are those of the popup link list, so logs show it as
// MTT_POPUP_LINK_LIST and not under the name of the type.
struct TournamentTemplateInfoList
    : PlainRequest<TournamentTemplateInfoList, CTOS::C_MTT_POPUP_LINK_LIST, STOC::S_MTT_POPUP_LINK_LIST> {};
struct TournamentUserHist
    : PlainRequest<TournamentUserHist, CTOS::C_TOURNAMENT_USER_HIST, STOC::S_TOURNAMENT_USER_HIST> {};

struct TournamentAddOn : VantorProtocol<TournamentAddOn, CTOS::C_TOURNAMENT_ADDON, STOC::S_TOURNAMENT_ADDON> {
    /// A ticket id of 0 pays with money.
    void Send(uint32_t mttID, int64_t ticketID = 0);
};

struct TournamentChipRankList
    : VantorProtocol<TournamentChipRankList, CTOS::C_TOURNAMENT_CHIP_RANK_LIST, STOC::S_TOURNAMENT_CHIP_RANK_LIST> {
    void Send(uint32_t mttID);
};

struct TournamentEnter : VantorProtocol<TournamentEnter, CTOS::C_TOURNAMENT_ENTER, STOC::S_TOURNAMENT_ENTER> {
    /// The id may be a number, a text or a received value; only this request sends it as a text.
    void Send(const Json& mttID, uint16_t reEntrySeq);
};

// Sent with the tournament id alone; unlike the requests that take a tid, it needs no table from
// the caller.
struct TournamentGetPlayerTID
    : VantorProtocol<TournamentGetPlayerTID, CTOS::C_TMT_GET_PLAYER_TID, STOC::S_TMT_GET_PLAYER_TID> {
    void Send(uint32_t mttID);
};

struct JoinTournament : VantorProtocol<JoinTournament, CTOS::C_JOIN_TOURNAMENT, STOC::S_JOIN_TOURNAMENT> {
    /// An empty list sends nothing.
    void Send(const std::vector<uint32_t>& mttList);
};

struct TournamentLeave : VantorProtocol<TournamentLeave, CTOS::C_TOURNAMENT_LEAVE, STOC::S_TOURNAMENT_LEAVE> {
    void Send(uint32_t mttID, const QString& tid);
};

// The one request with fields here that takes no tournament id: it selects by sub type instead.
struct TournamentList : VantorProtocol<TournamentList, CTOS::C_TOURNAMENT_LIST, STOC::S_TOURNAMENT_LIST> {
    void Send(NetCommon::HOLDEM_SUB_TYPE subType);
};

struct TournamentLobbyTablePlayerList
    : VantorProtocol<TournamentLobbyTablePlayerList, CTOS::C_TMT_LOBBY_TABLE_PLAYER_LIST,
                     STOC::S_TMT_LOBBY_TABLE_PLAYER_LIST> {
    void Send(uint32_t mttID, const QString& tid);
};

// Looks the player up by tournament and by the nickname passed in; the nickname is not filled from
// the current sender.
struct TournamentMyChipRank
    : VantorProtocol<TournamentMyChipRank, CTOS::C_TOURNAMENT_MY_CHIP_RANK, STOC::S_TOURNAMENT_MY_CHIP_RANK> {
    void Send(uint32_t mttID, const QString& tmtNick);
};

// The codes spell the word OPSERVER, as do the enumerations in net_common.h, so search for that
// spelling. Enter and leave take the same two ids.
struct TournamentObserverEnter
    : VantorProtocol<TournamentObserverEnter, CTOS::C_TMT_OPSERVER_ENTER, STOC::S_TMT_OPSERVER_ENTER> {
    void Send(uint32_t mttID, const QString& tid);
};

struct TournamentObserverLeave
    : VantorProtocol<TournamentObserverLeave, CTOS::C_TMT_OPSERVER_LEAVE, STOC::S_TMT_OPSERVER_LEAVE> {
    void Send(uint32_t mttID, const QString& tid);
};

struct TournamentPrizeAmount
    : VantorProtocol<TournamentPrizeAmount, CTOS::C_TOURNAMENT_PRIZE_AMOUNT, STOC::S_TOURNAMENT_PRIZE_AMOUNT> {
    void Send(uint32_t mttID);
};

struct TournamentRebuy : VantorProtocol<TournamentRebuy, CTOS::C_TOURNAMENT_REBUY, STOC::S_TOURNAMENT_REBUY> {
    /// A ticket id of 0 pays with money.
    void Send(uint32_t mttID, int64_t ticketID = 0);
};

// The ticket has no default here, unlike in TournamentAddOn and TournamentRebuy, because a
// parameter without one follows it. A caller paying with money must pass the 0 itself, as in
// Send(id, 0, seq).
struct TournamentReg : VantorProtocol<TournamentReg, CTOS::C_TOURNAMENT_REG, STOC::S_TOURNAMENT_REG> {
    /// A ticket id of 0 pays with money.
    void Send(uint32_t mttID, int64_t ticketID, uint16_t reEntrySeq);
};

struct TournamentRegCancel
    : VantorProtocol<TournamentRegCancel, CTOS::C_TOURNAMENT_REG_CANCEL, STOC::S_TOURNAMENT_REG_CANCEL> {
    void Send(uint32_t mttID);
};

// Takes the same single id as TournamentRegCancel but goes out under a code of its own, so the two
// must not be swapped.
struct TournamentRegCancelPreInfo : VantorProtocol<TournamentRegCancelPreInfo, CTOS::C_TOURNAMENT_REG_CANCEL_PRE_INFO,
                                                   STOC::S_TOURNAMENT_REG_CANCEL_PRE_INFO> {
    void Send(uint32_t mttID);
};

// The code limits this to the list of users registered before the start, which the type name does
// not say.
struct TournamentRegUserList
    : VantorProtocol<TournamentRegUserList, CTOS::C_TMT_PRE_START_REG_USER_LIST, STOC::S_TMT_PRE_START_REG_USER_LIST> {
    void Send(uint32_t mttID);
};

struct TournamentShotClockInfo
    : VantorProtocol<TournamentShotClockInfo, CTOS::C_TMT_SHOTCLOCK_INFO, STOC::S_TMT_SHOTCLOCK_INFO> {
    void Send(uint32_t mttID);
};

// Needs the table as well as the tournament, whereas TournamentShotClockInfo asks by tournament
// alone.
struct TournamentShotClockUse
    : VantorProtocol<TournamentShotClockUse, CTOS::C_TMT_SHOTCLOCK_USE, STOC::S_TMT_SHOTCLOCK_USE> {
    void Send(uint32_t mttID, const QString& tid);
};

struct TournamentStateList
    : VantorProtocol<TournamentStateList, CTOS::C_TOURNAMENT_STATE_LIST, STOC::S_TOURNAMENT_STATE_LIST> {
    /// An empty list sends nothing.
    void Send(const std::vector<uint32_t>& mttIDs);
};

struct TournamentTableList : VantorProtocol<TournamentTableList, CTOS::C_TMT_TBL_LIST, STOC::S_TMT_TBL_LIST> {
    void Send(uint32_t mttID);
};

}  // namespace Corvane::TOURNAMENT
