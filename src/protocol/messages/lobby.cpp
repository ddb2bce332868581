/*
 * Builds the bodies of the lobby requests from the caller's arguments, without reading the current
 * sender or table. Channel ids reach the wire in two forms: JoinChannel and TableListInChannel
 * send numbers, while the methods that take a `cid` send its text as it is.
 */
#include "protocol/messages/lobby.h"

#include "foundation/convert.h"
#include "protocol/data_field_define.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::LOBBY {

using CommonUtil::ConvertTo;

void CreateTable::Send(const QString& cid) {
    SendData({{Key::CID, cid}});
}

void GetChannelList::Send(NetCommon::HOLDEM_SUB_TYPE subType) {
    SendData({{Key::SUB_TYPE, subType}});
}

void JoinChannel::Send(uint32_t channelID, bool bRestore) {
    SendData({{Key::CHANNELID, channelID}, {Key::RESTORE, bRestore}});
}

// Converts the text and hands over to the numeric overload, so both forms produce the same body.
void JoinChannel::Send(const QString& channelID, bool bRestore) {
    Send(ConvertTo<uint32_t>(channelID), bRestore);
}

void JoinTable::Send(const QString& cid, const QString& tid) {
    SendData({{Key::CID, cid}, {Key::TID, tid}});
}

void LeaveChannel::Send(const QString& cid) {
    SendData({{Key::CID, cid}});
}

void LeaveTable::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

void RankList::Send(NetCommon::RANK_PERIOD_TYPE periodType, NetCommon::HOLDEM_SUB_TYPE subType, int32_t year,
                    int32_t period) {
    // The period is written under both MONTH and WEEK, and PERIODTYPE tells which is meant. For
    // year 2024 and period 7 the key holds YEAR 2024, MONTH 7 and WEEK 7.
    const Json key = {{Key::YEAR, year}, {Key::MONTH, period}, {Key::WEEK, period}};
    SendData({{Key::PERIODTYPE, periodType}, {Key::SUB_TYPE, subType}, {Key::KEY, key}});
}

void SitGoJoinTable::Send(const QString& cid, const QString& tid) {
    SendData({{Key::CID, cid}, {Key::TID, tid}});
}

void SitGoLeaveTable::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

// The ids go out together as one list, so a single request covers several channels.
void TableListInChannel::Send(const std::vector<uint32_t>& cidArr) {
    SendData({{Key::CIDARR, cidArr}});
}

void TableResults::Send(const QStringList& tids) {
    SendData({{Key::TIDS, tids}});
}

void WaitMoveTable::Send(const QString& cid) {
    SendData({{Key::CID, cid}});
}

// Has the same body as WaitMoveTable; the two differ only in their message type.
void WaitTable::Send(const QString& cid) {
    SendData({{Key::CID, cid}});
}

void WeekBonusGain::Send(uint32_t targetSeq) {
    SendData({{Key::TARGETSEQ, targetSeq}});
}

}  // namespace Corvane::LOBBY
