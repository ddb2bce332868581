// The registry's tournaments, one by one and as the lists that the lobby shows.
#include "data/channels/channel_info.h"
#include "data/server_info.h"
#include "data/texts/money_text.h"
#include "data/texts/time_text.h"
#include "foundation/terms.h"

namespace Corvane::DataPool {
namespace {

using List = TournamentChannelList;
using Test = std::function<bool(const TournamentChannel&)>;
using TournamentType = ChannelInfo::TournamentType;
using ViewSetting = ChannelInfo::TournamentViewSetting;

constexpr size_t kMostFeatured = 2;

DateTime Now() {
    return ServerInfo::Instance().ServerTimeNow();
}

// Reads one member through a pointer to it, or gives the fallback for a null tournament. The
// identity type keeps the fallback out of the deduction, so the member alone sets the type.
template <class Value>
Value FieldOf(const TournamentPtr& tournament, Value TournamentChannel::*field,
              std::type_identity_t<Value> fallback = {}) {
    return tournament ? (*tournament).*field : fallback;
}

// True when the two share a bit; a None on either side gives false.
template <class Flags>
bool HasFlag(Flags flags, Flags flag) {
    return ToNumber(flags) & ToNumber(flag);
}

// Works on its own copy, so the caller's list stays whole, and keeps the order.
List Where(List list, const Test& test) {
    std::erase_if(list, [&](const TournamentPtr& tournament) { return !test(*tournament); });
    return list;
}

/// Leaves out what the list already holds.
void Append(List& list, const List& more) {
    for (const TournamentPtr& tournament : more) {
        // Compares pointers, so a tournament keeps the place where it was first added.
        if (std::ranges::find(list, tournament) == list.end()) list.push_back(tournament);
    }
}

// False sorts before true, which puts the unfinished first. The id settles equal starts, so the
// order does not depend on the registry's.
List InLobbyOrder(List list) {
    std::ranges::stable_sort(
        list, {}, [](const TournamentPtr& it) { return std::tuple(it->IsFinished(), it->StartTime, it->MTTID); });
    return list;
}

// There is no lower bound: a tournament that has started but not finished is also due.
bool IsDueWithinADay(const TournamentChannel& tournament) {
    return !tournament.IsFinished() && tournament.StartTime < Now() + CommonDefine::Day;
}

bool IsRunningAndClosed(const TournamentChannel& tournament) {
    return tournament.MttState == NetCommon::MTT_STATE::in_progress && tournament.IsTournamentRegBlock();
}

// Gathers type by type, so the result is grouped by type and keeps the incoming order only within
// a group. The flags are not the sort types themselves: FreeRole is flag 2 but sort type 1. A
// tournament with a sort type outside 1 to 4 is dropped, even for All.
List OfTypes(const List& list, TournamentType types) {
    constexpr std::pair<TournamentType, int32_t> kSortTypes[] = {{TournamentType::FreeRole, 1},
                                                                 {TournamentType::Guarantee, 2},
                                                                 {TournamentType::Satellite, 3},
                                                                 {TournamentType::Private, 4}};
    List kept;
    for (const auto& kind : kSortTypes) {
        if (!HasFlag(types, kind.first)) continue;
        Append(kept, Where(list, [&](const TournamentChannel& it) { return it.SortType == kind.second; }));
    }
    return kept;
}

// All overrides the other flags. Otherwise the chosen views are joined in this order: 6 gives
// those open to the player, then those running with registration closed. None gives an empty list.
List InView(const List& list, ViewSetting view) {
    if (HasFlag(view, ViewSetting::All)) return list;
    List kept;
    if (HasFlag(view, ViewSetting::CanReg)) Append(kept, Where(list, &TournamentChannel::IsEnableTournamentRegister));
    if (HasFlag(view, ViewSetting::Progress)) Append(kept, Where(list, IsRunningAndClosed));
    if (HasFlag(view, ViewSetting::Finish)) Append(kept, Where(list, &TournamentChannel::IsFinished));
    return kept;
}

// Builds the rows from overlapping groups and relies on Append to drop repeats, so the order of
// the appends decides where a tournament shows.
List Arranged(const List& list) {
    const List unfinished = Where(list, std::not_fn(&TournamentChannel::IsFinished));
    const List open = Where(unfinished, std::not_fn(&TournamentChannel::IsRegistered));
    List featured = Where(open, [](const TournamentChannel& it) { return it.IsTopType() && it.StartTime > Now(); });
    // The minimum keeps resize from growing a short list with null pointers.
    featured.resize(std::min(featured.size(), kMostFeatured));
    // Cancelled tournaments are neither unfinished nor in this group, so they get no row.
    List ended =
        Where(list, [](const TournamentChannel& it) { return it.MttState == NetCommon::MTT_STATE::tournament_end; });
    std::ranges::stable_sort(ended, {}, &TournamentChannel::FinishTime);

    List rows = Where(unfinished, &TournamentChannel::IsRegistered);
    Append(rows, featured);
    // The open group still holds the featured ones, which Append skips. With own A, and open B at
    // 15:00, featured C at 16:00 and D at 17:00, the rows are A, C, B, D.
    Append(rows, InLobbyOrder(open));
    Append(rows, ended);
    return rows;
}

}  // namespace

// Only an id that is not held is logged; a channel of another kind becomes null in the cast
// without a warning.
TournamentPtr ChannelInfo::GetMTTInfo(const QString& key) const {
    const ChannelPtr channel = GetChannelInfo(key);
    if (!channel) Debug::LogWarning("GetMTTInfo !ChannelInfos.ContainsKey(" + key + ") return null");
    return std::dynamic_pointer_cast<TournamentChannel>(channel);
}

QString ChannelInfo::GetMTTTitle(const QString& mttID) const {
    const TournamentPtr tournament = GetMTTInfo(mttID);
    return tournament ? CommonUtil::GetTranslationTournamentTitle(tournament->MTTTitle, tournament->BuyIn) : QString();
}

DateTime ChannelInfo::GetMTTStartTime(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::StartTime, Now());
}

// The end itself already counts as over.
bool ChannelInfo::IsOverMTTRegTime(uint32_t mttID) const {
    return Now() >= GetMTTRegEndTime(mttID);
}

// The earliest date as fallback is what makes an unknown tournament count as over in
// IsOverMTTRegTime.
DateTime ChannelInfo::GetMTTRegEndTime(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::RegEndTime, kMinDateTime);
}

int64_t ChannelInfo::GetMTTStartChip(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::StartChip);
}

int64_t ChannelInfo::GetMTTBuyIn(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::BuyIn);
}

int64_t ChannelInfo::GetMTTGuarantee(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::Guarantee);
}

// The number that the tournament allows, not what the player has left.
int32_t ChannelInfo::GetMTTRebuyCount(uint32_t mttID) const {
    return static_cast<int32_t>(FieldOf(GetMTTInfo(mttID), &TournamentChannel::RebuyCnt));
}

int32_t ChannelInfo::GetMTTAddonCount(uint32_t mttID) const {
    return static_cast<int32_t>(FieldOf(GetMTTInfo(mttID), &TournamentChannel::AddonCnt));
}

uint32_t ChannelInfo::GetMTTRegCount(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::RegCnt);
}

uint32_t ChannelInfo::GetMTTNextMTTID(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::NextMTTID);
}

NetCommon::TMT_START_CHIP_TYPE ChannelInfo::GetMTTStartChipType(uint32_t mttID) const {
    return FieldOf(GetMTTInfo(mttID), &TournamentChannel::StartChipType);
}

QString ChannelInfo::GetMTTTotalPrize(uint32_t mttID) const {
    const TournamentPtr tournament = GetMTTInfo(mttID);
    return tournament ? CommonUtil::ConvertChipToString(tournament->TotalPrize()) : QString();
}

// Both limits are exclusive: 35,000,000 gives t_renewal_0002 and 5,800,000 gives t_renewal_0003.
// An unknown tournament has a buy-in of 0 and so gets t_renewal_0003 too.
CommonDefine::InAppId ChannelInfo::GetMTTRenewalID(uint32_t mttID) const {
    const int64_t buyIn = GetMTTBuyIn(mttID);
    if (buyIn > 35'000'000) return CommonDefine::InAppId::t_renewal_0001;
    return buyIn > 5'800'000 ? CommonDefine::InAppId::t_renewal_0002 : CommonDefine::InAppId::t_renewal_0003;
}

List ChannelInfo::Tournaments() const {
    List tournaments;
    for (const ChannelPtr& channel : ChannelInfos.Values()) {
        const auto tournament = std::dynamic_pointer_cast<TournamentChannel>(channel);
        // The class alone is not enough; the channel must also report itself as a tournament.
        if (tournament && tournament->IsTouranment()) tournaments.push_back(tournament);
    }
    return tournaments;
}

List ChannelInfo::GetTournamentChannelInfo() const {
    return InLobbyOrder(Tournaments());
}

std::vector<uint32_t> ChannelInfo::GetMTTIDS() const {
    std::vector<uint32_t> ids;
    for (const TournamentPtr& tournament : Where(Tournaments(), IsDueWithinADay)) ids.push_back(tournament->MTTID);
    return ids;
}

// Cuts one page out of the due ids. Negative numbers count as 0 and both ends stop at the list's
// end: of five ids, skip 3 and take 4 gives the last two, and skip 9 gives none.
std::vector<uint32_t> ChannelInfo::GetMTTIDS(int skip, int take) const {
    const std::vector<uint32_t> ids = GetMTTIDS();
    const auto first = std::ranges::next(ids.begin(), std::max(skip, 0), ids.end());
    return {first, std::ranges::next(first, std::max(take, 0), ids.end())};
}

// Tournaments that the player is registered in drop out, since their state is never one that
// allows registering.
List ChannelInfo::GetEntranceAvailableTournamentList(int32_t ticketItemID) const {
    return Where(GetTournamentChannelInfo(), [&](const TournamentChannel& it) {
        return it.TicketItemID == ticketItemID && it.IsEnableTournamentRegister();
    });
}

List ChannelInfo::GetMultiGroupList(bool isTargetEvent, uint32_t mttID) const {
    const TournamentPtr own = GetMTTInfo(mttID);
    if (!own) return {};
    return Where(GetTournamentChannelInfo(), [&](const TournamentChannel& it) {
        // The strict comparison leaves out the tournament itself and others of its phase. From
        // phase 2 of 3, the target side is phase 3 and the other side phase 1.
        const bool isOnThatSide = isTargetEvent ? it.MultiPhase > own->MultiPhase : it.MultiPhase < own->MultiPhase;
        return isOnThatSide && it.MultiGroup == own->MultiGroup && !it.IsFinished();
    });
}

// Narrows by tab, then by type, then by view. Showing the player's own registrations replaces the
// view filter, so viewSetting has no effect then.
List ChannelInfo::GetTournamentList(SubType subType, const QString& tabSetID, bool isShowMyReg, ViewSetting viewSetting,
                                    TournamentType type) const {
    const List onTab = Where(GetTournamentChannelInfo(), [&](const TournamentChannel& it) {
        return it.SubType == subType && (tabSetID == "0" || it.TabSetID() == tabSetID);
    });
    const List wanted = OfTypes(onTab, type);
    return Arranged(isShowMyReg ? Where(wanted, &TournamentChannel::IsRegistered) : InView(wanted, viewSetting));
}

void ChannelInfo::UpdateTournamentListView(SubType subType, const QString& tabSetID, bool isShowMyReg,
                                           ViewSetting viewSetting, TournamentType type) const {
    Debug::LogFormat("UpdateTournamentListView {0} {1} {2} {3} {4}", subType, tabSetID, isShowMyReg, viewSetting, type);
    // Without listeners the filtering would be wasted work.
    if (OnRefreshTournamentList.IsEmpty()) return;
    OnRefreshTournamentList.Raise(GetTournamentList(subType, tabSetID, isShowMyReg, viewSetting, type));
}

bool ChannelInfo::RefreshTournamentList() const {
    const List candidates = Where(GetTournamentChannelInfo(), [](const TournamentChannel& it) {
        return IsDueWithinADay(it) && !it.IsOverRegTime();
    });
    if (candidates.empty()) return false;
    // The candidates are all unfinished and therefore sorted by start, so the last one is the
    // latest known start within a day.
    const TournamentChannel& last = *candidates.back();
    const double hoursLeft = std::chrono::duration<double, std::ratio<3600>>(last.StartTime - Now()).count();
    Debug::LogFormat("RefreshTournamentList Title: {0} StartTime: {1} ServerTimeNow: {2} Remain Hour: {3}",
                     last.MTTTitle, CommonUtil::UtcText(last.StartTime), CommonUtil::UtcText(Now()), hoursLeft);
    // A latest start 23.5 hours away still covers the coming day, while one 20 hours away asks for
    // new lists. No candidates at all gives false above.
    return hoursLeft < 23;
}

}  // namespace Corvane::DataPool
