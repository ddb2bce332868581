// The player's own side of the tournaments.
#include "data/channels/channel_info.h"
#include "foundation/convert.h"

namespace Corvane::DataPool {
namespace {

/// What one registration adds to the collected buy-ins.
int64_t StakeIn(const TournamentChannel& tournament) {
    // Ticket-only entries and prizes of another type than chips add nothing to the sum.
    const bool isPooled = !tournament.IsTicketOnly && tournament.PrizeType == NetCommon::TMT_PRIZE_TYPE::chip_prize;
    return isPooled ? tournament.BuyIn : 0;
}

}  // namespace

bool ChannelInfo::IsRegistered(uint32_t mttID) const {
    return RegisteredTournamentInfo.Contains(mttID);
}

void ChannelInfo::SetRegisteredTournamentInfo(Registrations registrations) {
    // Compared before the move overwrites the old set. Only the sizes count, so swapping one
    // registration for another is not growth.
    const bool hasGrown = registrations.size() > RegisteredTournamentInfo.size();
    RegisteredTournamentInfo = std::move(registrations);
    OnTournamentMyInfoUpdated.Raise(hasGrown);
}

// Changes the tournament's totals but not the registrations. Counting out needs the registration
// to be still held, so call it before removing that; counting in has no such test, and a second
// call counts twice.
void ChannelInfo::UpdateMTTState(uint32_t mttID, bool add) {
    const TournamentPtr tournament = GetMTTInfo(mttID);
    if (tournament && add) {
        tournament->RegPrizeSum = CommonUtil::AddAmounts(tournament->RegPrizeSum, StakeIn(*tournament));
        ++tournament->RegCnt;
    } else if (tournament && IsRegistered(mttID)) {
        tournament->RegPrizeSum = CommonUtil::SubtractAmounts(tournament->RegPrizeSum, StakeIn(*tournament));
        // The count is unsigned and would wrap below 0.
        if (tournament->RegCnt > 0) --tournament->RegCnt;
    }
    onUpdateChannelState.Raise();
}

void ChannelInfo::ReconcileRegistrations() {
    const auto held = RegisteredTournamentInfo.Keys();
    // Walks a copy of the keys, because the loop removes entries from the map.
    for (const uint32_t mttID : std::vector<uint32_t>(held.begin(), held.end())) {
        const TournamentPtr tournament = GetMTTInfo(mttID);
        if (!tournament || tournament->IsFinished()) {
            RegisteredTournamentInfo.Remove(mttID);
            continue;
        }
        // The server's counts lag behind a registration.
        tournament->RegCnt = std::max(tournament->RegCnt, 1u);
        // Only an empty sum gets the stake, so a repeated call does not add it again: with a
        // buy-in of 500 the sum goes from 0 to 500 and stays there.
        if (tournament->RegPrizeSum <= 0) {
            tournament->RegPrizeSum = CommonUtil::AddAmounts(tournament->RegPrizeSum, StakeIn(*tournament));
        }
    }
}

// The registration wins, even with a 0; the tournament's own number serves once no registration is
// held.
uint16_t ChannelInfo::GetMTTReEntrySeq(uint32_t mttID) const {
    if (const MyTournamentInfo* registration = RegisteredTournamentInfo.Find(mttID)) return registration->ReEntrySeq;
    const TournamentPtr tournament = GetMTTInfo(mttID);
    return tournament ? tournament->ReEntrySeq : 0;
}

QString ChannelInfo::GetMyTournamentNick(uint32_t mttID) const {
    const TournamentPtr tournament = GetMTTInfo(mttID);
    return tournament ? tournament->TMT_Nick : QString();
}

void ChannelInfo::SetMyTournamentNick(uint32_t mttID, const QString& tmtNick) {
    if (const TournamentPtr tournament = GetMTTInfo(mttID)) tournament->TMT_Nick = tmtNick;
}

// Only exactly equal times clash, and no registrations at all gives true.
bool ChannelInfo::TournamentStartTimeDuplicateCheck(DateTime startTime) const {
    return std::ranges::none_of(RegisteredTournamentInfo.Keys(),
                                [&](uint32_t mttID) { return GetMTTStartTime(mttID) == startTime; });
}

}  // namespace Corvane::DataPool
