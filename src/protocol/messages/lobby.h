/*
 * Declares the lobby messages: one push from the server, requests without arguments, and requests
 * whose Send takes the fields of the body. Each request type names its own request and reply
 * codes, so messages with the same arguments, such as JoinTable and SitGoJoinTable, remain
 * separate types. Channels are named by `cid` or `channelID`, tables by `tid`.
 */
#pragma once

#include <QStringList>

#include "protocol/vantor_protocol.h"

/// Channels and their tables, finding a seat, rankings and the weekly bonus.
namespace Corvane::LOBBY {

// Has only a server code, as the client never asks for it.
struct NotiSelTable : ServerPush<NotiSelTable, STOC::S_NOTI_SEL_TABLE> {};

// Takes no channel or subtype, unlike GetChannelList, which asks for one subtype.
struct GetChannelStateList
    : PlainRequest<GetChannelStateList, CTOS::C_GET_CHANNEL_STATE_LIST, STOC::S_GET_CHANNEL_STATE_LIST> {};
struct WeekBonusGetInfo : PlainRequest<WeekBonusGetInfo, CTOS::C_WEEK_BONUS_GET_INFO, STOC::S_WEEK_BONUS_GET_INFO> {};

struct CreateTable : VantorProtocol<CreateTable, CTOS::C_CREATE_TABLE, STOC::S_CREATE_TABLE> {
    void Send(const QString& cid);
};

struct GetChannelList : VantorProtocol<GetChannelList, CTOS::C_GET_CHANNEL_LIST, STOC::S_GET_CHANNEL_LIST> {
    void Send(NetCommon::HOLDEM_SUB_TYPE subType);
};

// Takes the channel id as a number or as text. `bRestore` is false by default in both overloads,
// and it is sent in either case.
struct JoinChannel : VantorProtocol<JoinChannel, CTOS::C_JOIN_CHANNEL, STOC::S_JOIN_CHANNEL> {
    void Send(uint32_t channelID, bool bRestore = false);
    void Send(const QString& channelID, bool bRestore = false);
};

struct JoinTable : VantorProtocol<JoinTable, CTOS::C_JOIN_TABLE, STOC::S_JOIN_TABLE> {
    void Send(const QString& cid, const QString& tid);
};

struct LeaveChannel : VantorProtocol<LeaveChannel, CTOS::C_LEAVE_CHANNEL, STOC::S_LEAVE_CHANNEL> {
    void Send(const QString& cid);
};

// The table id is enough to leave, whereas JoinTable needs the channel as well.
struct LeaveTable : VantorProtocol<LeaveTable, CTOS::C_LEAVE_TABLE, STOC::S_LEAVE_TABLE> {
    void Send(const QString& tid);
};

struct RankList : VantorProtocol<RankList, CTOS::C_HOLDEM_RANK_LIST, STOC::S_HOLDEM_RANK_LIST> {
    /// `period` is the number of the week or of the month.
    void Send(NetCommon::RANK_PERIOD_TYPE periodType, NetCommon::HOLDEM_SUB_TYPE subType, int32_t year, int32_t period);
};

struct SitGoJoinTable : VantorProtocol<SitGoJoinTable, CTOS::C_SITGO_JOIN_TABLE, STOC::S_SITGO_JOIN_TABLE> {
    void Send(const QString& cid, const QString& tid);
};

// Has its own pair of codes, so it does not stand in for LeaveTable, though both take only a table
// id.
struct SitGoLeaveTable : VantorProtocol<SitGoLeaveTable, CTOS::C_SITGO_LEAVE_TABLE, STOC::S_SITGO_LEAVE_TABLE> {
    void Send(const QString& tid);
};

/// Only listened to.
struct StandUpTable : VantorProtocol<StandUpTable, CTOS::C_STANDUP_TABLE, STOC::S_STANDUP_TABLE> {};

// Takes channel ids as numbers; ids held as text must be converted by the caller.
struct TableListInChannel
    : VantorProtocol<TableListInChannel, CTOS::C_TABLE_LIST_IN_CHANNEL, STOC::S_TABLE_LIST_IN_CHANNEL> {
    void Send(const std::vector<uint32_t>& cidArr);
};

// Uses the Baccarat codes, although it is declared among the lobby messages. It asks for several
// tables at once.
struct TableResults : VantorProtocol<TableResults, CTOS::C_BCR_TABLE_RESULTS, STOC::S_BCR_TABLE_RESULTS> {
    void Send(const QStringList& tids);
};

// Takes the same channel id as WaitTable but has its own request and reply codes.
struct WaitMoveTable : VantorProtocol<WaitMoveTable, CTOS::C_WAIT_MOVE_TABLE, STOC::S_WAIT_MOVE_TABLE> {
    void Send(const QString& cid);
};

struct WaitTable : VantorProtocol<WaitTable, CTOS::C_WAIT_TABLE, STOC::S_WAIT_TABLE> {
    void Send(const QString& cid);
};

// Names one bonus by its sequence number; WeekBonusGetInfo needs no such argument.
struct WeekBonusGain : VantorProtocol<WeekBonusGain, CTOS::C_WEEK_BONUS_GAIN, STOC::S_WEEK_BONUS_GAIN> {
    void Send(uint32_t targetSeq);
};

}  // namespace Corvane::LOBBY
