#pragma once

#include "platform/json.h"

namespace Corvane::DataPool {

/// The player's registration in one tournament.
struct MyTournamentInfo {
    MyTournamentInfo() = default;
    explicit MyTournamentInfo(const Json& data);
    MyTournamentInfo(const MyTournamentInfo& info, uint32_t ticketID);

    QString ToString() const;

    uint32_t MTTID = 0;
    // These two count what has been taken; the tournament's record works out what remains.
    uint32_t RemainAddonCnt = 0;
    uint32_t RemainRebuyCnt = 0;
    uint16_t ReEntrySeq = 0;
    bool IsJoin = false;
    bool IsEnd = false;
    /// 0 when the entry was paid for.
    uint32_t TicketID = 0;
};

}  // namespace Corvane::DataPool
