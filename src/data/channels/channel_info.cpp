// Filling the registry, and its channels that are no tournaments.
#include "data/channels/channel_info.h"

#include <set>

#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"

namespace Corvane::DataPool {
namespace {

using SubType = ChannelInfo::SubType;

constexpr std::array<uint32_t, 27> kFreeRingIds{10604, 10605, 10606, 10607, 10608, 10609, 10610, 10611, 10612,
                                                10616, 10617, 10618, 10619, 10620, 10621, 10622, 10623, 10624,
                                                10628, 10629, 10630, 10631, 10632, 10633, 10634, 10635, 10636};

template <class Value>
Value FieldOf(const std::shared_ptr<HoldemChannel>& channel, Value HoldemChannel::*field) {
    return channel ? (*channel).*field : Value();
}

}  // namespace

void ChannelInfo::SetHoldemChannelInfo(SubType subType, const Json& list) {
    Debug::LogFormat("SetHoldemChannelInfo {0}", subType);
    if (NetCommon::IsTournament(subType)) {
        ReplaceTournaments(subType, list);
        MarkOfflineFinals(subType);
        OnRefreshTournamentList.Raise(std::nullopt);
        return;
    }
    for (const Json& entry : list) {
        const auto channel = std::make_shared<HoldemChannel>(entry);
        ChannelInfos.Set(QString::number(channel->CID), channel);
    }
}

void ChannelInfo::ReplaceTournaments(SubType subType, const Json& list) {
    const auto former = ChannelInfos;
    const ChannelList stale = ChannelsOf(subType);
    Debug::LogFormat("SetHoldemChannelInfo MTT ChannelCount: {0} MTT Count: {1}", ChannelInfos.size(), stale.size());
    for (const ChannelPtr& channel : stale) {
        Debug::LogFormat("SetHoldemChannelInfo MTT {0}", channel->CID);
        ChannelInfos.Remove(QString::number(channel->CID));
    }
    Debug::LogFormat("SetHoldemChannelInfo MTT ChannelCount: {0}", ChannelInfos.size());

    for (const Json& entry : list) {
        const auto tournament = std::make_shared<TournamentChannel>(entry);
        if (tournament->MttState == NetCommon::MTT_STATE::tournament_cancel) continue;
        const QString key = QString::number(tournament->MTTID);
        // No list carries these two, and one may arrive during play.
        if (const auto old = std::dynamic_pointer_cast<TournamentChannel>(former.ValueOr(key))) {
            tournament->TMT_Nick = old->TMT_Nick;
            tournament->FinalTID = old->FinalTID;
        }
        ChannelInfos.Set(key, tournament);
    }
}

void ChannelInfo::MarkOfflineFinals(SubType subType) {
    TournamentChannelList phases = Tournaments();
    std::erase_if(phases, [&](const auto& phase) { return phase->SubType != subType || phase->MultiPhase == 0; });
    std::set<uint32_t> offlineGroups;
    for (const TournamentPtr& phase : phases) {
        if (phase->IsOff) offlineGroups.insert(phase->MultiGroup);
    }
    for (const TournamentPtr& phase : phases) phase->IsOfflineFinal = offlineGroups.contains(phase->MultiGroup);
}

void ChannelInfo::UpdateHoldemChannelInfo(const Json& list, bool tournament) {
    for (const Json& row : list) {
        const Fields fields(row);
        if (tournament) {
            const ChannelPtr channel = GetChannelInfo(QString::number(fields.Get<uint32_t>("mtt_id")));
            if (auto* held = dynamic_cast<TournamentChannel*>(channel.get())) held->ApplyState(row);
        } else if (const ChannelPtr channel = GetChannelInfo(fields.Get<QString>("cid"))) {
            fields.Read("count", channel->UserCount);
        }
    }
    if (tournament) ReconcileRegistrations();
    onUpdateChannelState.Raise();
}

void ChannelInfo::Clear() {
    ChannelInfos.Clear();
    RegisteredTournamentInfo.Clear();
}

ChannelPtr ChannelInfo::GetChannelInfo(const QString& cid) const {
    return ChannelInfos.ValueOr(cid);
}

std::shared_ptr<HoldemChannel> ChannelInfo::GetHoldemChannel(const QString& cid) const {
    return std::dynamic_pointer_cast<HoldemChannel>(GetChannelInfo(cid));
}

int32_t ChannelInfo::GetChannelSeatMax(const QString& cid) const {
    return FieldOf(GetHoldemChannel(cid), &HoldemChannel::SeatMax);
}

std::pair<int64_t, int64_t> ChannelInfo::GetMinMaxLimit(const QString& cid) const {
    const auto channel = GetHoldemChannel(cid);
    return {FieldOf(channel, &HoldemChannel::MinLimit), FieldOf(channel, &HoldemChannel::MaxLimit)};
}

int64_t ChannelInfo::GetHoldemChannelSB(const QString& cid) const {
    return FieldOf(GetHoldemChannel(cid), &HoldemChannel::SB);
}

int64_t ChannelInfo::GetHoldemChannelBB(const QString& cid) const {
    return FieldOf(GetHoldemChannel(cid), &HoldemChannel::BB);
}

int64_t ChannelInfo::GetHoldemChannelAnte(const QString& cid) const {
    return FieldOf(GetHoldemChannel(cid), &HoldemChannel::Ante);
}

int64_t ChannelInfo::GetChannelBuyin(const QString& cid) const {
    const auto channel = GetHoldemChannel(cid);
    if (!channel) return 0;
    if (!channel->IsBuyinLimitType) return channel->Buyin;
    return std::clamp(MyInfo::Instance().Gold(), CommonDefine::Min_Limit, CommonDefine::Max_Gold_Limit);
}

bool ChannelInfo::IsBaccaratAutoCardOpen(const QString& cid) const {
    return FieldOf(GetHoldemChannel(cid), &HoldemChannel::DealCnt) == 0;
}

std::vector<int64_t> ChannelInfo::GetSitGoPrize(uint32_t cid) const {
    Debug::LogFormat("GetSitGoPrize {0}", cid);
    return FieldOf(GetHoldemChannel(QString::number(cid)), &HoldemChannel::Prizes);
}

QString ChannelInfo::GetSitGoTotalPrize(uint32_t cid) const {
    const auto channel = GetHoldemChannel(QString::number(cid));
    return CommonUtil::ConvertChipToString(channel ? channel->TotalPrize() : 0);
}

QString ChannelInfo::GetSitGoRankPrize(uint32_t cid, int rank) const {
    const std::vector<int64_t> prizes = GetSitGoPrize(cid);
    return CommonUtil::ConvertChipToString(rank >= 1 && rank <= std::ssize(prizes) ? prizes[rank - 1] : 0);
}

ChannelList ChannelInfo::ChannelsOf(SubType subType) const {
    ChannelList channels = ChannelInfos.ToList();
    std::erase_if(channels, [&](const ChannelPtr& channel) { return channel->SubType != subType; });
    return channels;
}

ChannelList ChannelInfo::GetChannelInfoList(SubType subType) const {
    if (NetCommon::IsTournament(subType)) {
        TournamentChannelList tournaments = GetTournamentChannelInfo();
        std::erase_if(tournaments, [&](const TournamentPtr& tournament) { return tournament->SubType != subType; });
        return {tournaments.begin(), tournaments.end()};
    }
    ChannelList channels = ChannelsOf(subType);
    if (subType == SubType::ring || subType == SubType::omahaRing) {
        std::ranges::stable_sort(channels, std::greater(), &Channel::CID);
    }
    return channels;
}

int32_t ChannelInfo::GetChannelCount(SubType subType) const {
    return static_cast<int32_t>(ChannelsOf(subType).size());
}

int64_t ChannelInfo::GetUserCount(SubType subType) const {
    Debug::LogFormat("ChannelInfo GetUserCount {0}", subType);
    int64_t count = 0;
    for (const ChannelPtr& channel : ChannelsOf(subType)) count += channel->UserCount;
    return count;
}

std::vector<uint32_t> ChannelInfo::GetCID(SubType subType) const {
    if (subType == SubType::free_ring) return {kFreeRingIds.begin(), kFreeRingIds.end()};
    std::vector<uint32_t> ids;
    for (const ChannelPtr& channel : ChannelsOf(subType)) ids.push_back(channel->CID);
    return ids;
}

std::vector<uint32_t> ChannelInfo::GetEnterableGoldCID(SubType subType) const {
    const auto needed = subType == SubType::baccarrat_gold ? &HoldemChannel::Buyin : &HoldemChannel::MinLimit;
    std::vector<uint32_t> ids;
    for (const ChannelPtr& channel : ChannelsOf(subType)) {
        const auto* room = dynamic_cast<const HoldemChannel*>(channel.get());
        if (room && MyInfo::Instance().Gold() >= room->*needed) ids.push_back(room->CID);
    }
    return ids;
}

bool ChannelInfo::IsGoldChannel(uint32_t cid) const {
    const ChannelPtr channel = GetChannelInfo(QString::number(cid));
    return (channel && channel->SubType == SubType::baccarrat_gold) || std::ranges::count(kFreeRingIds, cid) > 0;
}

}  // namespace Corvane::DataPool
