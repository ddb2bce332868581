/*
 * Builds a tournament from a full JSON record, then patches it with later state rows, and derives
 * from the stored fields what the player can do and what the prizes are. State picks one of
 * several helpers by the kind of tournament and whether registration is closed, and the helpers
 * compare the server's time with the start. The player's own side is not stored here but looked up
 * in ChannelInfo at each call, so the answers change as soon as the registrations or the clock do.
 */
#include "data/channels/tournament_channel.h"

#include "data/channels/channel_info.h"
#include "data/fields.h"
#include "data/server_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_template_info.h"
#include "foundation/convert.h"

namespace Corvane::DataPool {
namespace {

using TournamentState = TournamentChannel::TournamentState;
using enum NetCommon::TMT_PRIZE_TYPE;

/// The tables open this long before the start.
constexpr TimeSpan kSeatingTime = std::chrono::seconds(60);

// A null here throws out of the constructor, so no half-filled tournament comes into being.
QString RequiredText(const Fields& fields, const char* key) {
    if (fields.Raw(key).is_null()) throw std::invalid_argument(std::string("A tournament's ") + key + " is null");
    return fields.Get<QString>(key);
}

// The minimum keeps the unsigned subtraction from wrapping: 2 allowed and 3 taken leaves 0.
uint32_t Remaining(uint32_t allowed, uint32_t taken) {
    return allowed - std::min(allowed, taken);
}

// Looks only at the finish and the time window, both ends included; the player's registration
// plays no part.
TournamentState OfflineState(const TournamentChannel& tournament, DateTime now) {
    if (tournament.IsFinished()) return TournamentState::Finished_Off;
    const bool isUnderWay = now >= tournament.StartTime && now <= tournament.OffEndTime;
    return isUnderWay ? TournamentState::InProgress_MP_Over_2 : TournamentState::Invitational;
}

/// Nobody registers for a later phase: players qualify for it.
TournamentState LaterPhaseState(TimeSpan untilStart, bool registered) {
    // The wait is negative after the start, so this also covers a registered player in a running
    // phase. Only players without a registration reach the started case below.
    if (registered && untilStart <= kSeatingTime) return TournamentState::InProgress;
    return untilStart < TimeSpan::zero() ? TournamentState::InProgress_MP_Over_2 : TournamentState::Invitational;
}

TournamentState ClosedState(const TournamentChannel& tournament, TimeSpan untilStart, bool registered) {
    if (untilStart > kSeatingTime) return registered ? TournamentState::Cancel : TournamentState::Register;
    // In the last 60 seconds and at the start itself, registered or not makes no difference. After
    // the start, only a player without a registration goes on to the next line.
    if (registered || untilStart >= TimeSpan::zero()) return TournamentState::InProgress;
    // Tells apart a tournament that is closed because it has no places from one closed for another
    // reason.
    return tournament.IsFull() ? TournamentState::Full : TournamentState::RegDeadline;
}

// Expects that registration is not blocked. The start itself still counts as before the start, so
// a registered player gets EarlyEnter at that moment and Enter right after it.
TournamentState OpenState(const TournamentChannel& tournament, DateTime now, bool registered) {
    if (now > tournament.StartTime) {
        if (registered) return TournamentState::Enter;
        return tournament.IsEnableReEntry() ? TournamentState::ReEntry : TournamentState::Registering;
    }
    // Tested before the registration, so even a registered player sees BeforeReg until
    // registration begins.
    if (now < tournament.RegStartTime) return TournamentState::BeforeReg;
    if (!registered) return TournamentState::Register;
    return tournament.StartTime - now <= kSeatingTime ? TournamentState::EarlyEnter : TournamentState::Cancel;
}

}  // namespace

// The base class is built first, so CID can be copied into MTTID.
TournamentChannel::TournamentChannel(const Json& data) : Channel(data, "mtt_id"), MTTID(CID) {
    const Fields fields(data);
    MTTTitle = RequiredText(fields, "mtt_title");
    MTTShowID = RequiredText(fields, "mtt_show_id");
    fields.Read("sort_type", SortType);

    fields.Read("buyin", BuyIn);
    fields.Read("isTicketOnly", IsTicketOnly);
    fields.Read("in_ticket_item_id", TicketItemID);
    fields.Read("mtt_minPlayer", MinPlayer);
    fields.Read("mtt_maxPlayer", MaxPlayer);
    fields.Read("rebuyCnt", RebuyCnt);
    fields.Read("addonCnt", AddonCnt);
    fields.Read("re_entryCnt", ReEntryLimit);

    fields.Read("startChip", StartChip);
    fields.Read("start_chip_type", StartChipType);
    fields.Read("seat_max", SeatMax);
    BlindUpGroup = RequiredText(fields, "blindup_group");
    fields.Read("blindup_min", BlindUpMin);
    fields.Read("bl_level_const", BlLevelConst);
    fields.Read("shot_clock_count", ShotClockCount);
    fields.Read("shot_clock_sec", ShotClockSec);
    fields.Read("end_type", EndType);
    fields.Read("end_live_count", EndLiveCount);
    fields.Read("end_comp_percent", EndCompPercent);
    fields.Read("end_comp_level", EndCompLevel);

    fields.Read("startTime", StartTime);
    fields.Read("show_startTime", ShowStartTime);
    fields.Read("tmt_finishTime", FinishTime);
    fields.Read("reg_startTime", RegStartTime);
    fields.Read("reg_endTime", RegEndTime);
    fields.Read("off_endTime", OffEndTime);

    fields.Read("prize_type", PrizeType);
    // The rate arrives as text and is kept as a number, the factor from collected buy-ins to
    // prizes.
    PrizeSumRate = CommonUtil::ConvertTo<double>(RequiredText(fields, "prize_sumRate"));
    fields.Read("guarantee", Guarantee);
    PrizeProductUID = RequiredText(fields, "prize_product_uid");
    fields.Read("prizeGtdGroup", PrizeGtdGroup);

    fields.Read("multi_group", MultiGroup);
    fields.Read("multi_phase", MultiPhase);
    fields.Read("next_mtt_id", NextMTTID);
    fields.Read("group_reg_cnt", GroupRegCnt);
    fields.Read("group_prizeSum", GroupPrizeSum);
    fields.Read("is_off", IsOff);

    fields.Read("mtt_state", MttState);
    fields.Read("ingame_state", MttInGameState);
    fields.Read("reg_cnt", RegCnt);
    fields.Read("reg_prizeSum", RegPrizeSum);
    fields.Read("add_prizeSum", AddPrizeSum);
    fields.Read("isFinalTable", IsFinalTable);
    // Must follow the reading of mtt_state, which IsFinished looks at.
    if (!IsFinished()) fields.Read("cur_live", UserCount);
}

// Patches only what the row brings; an absent field keeps its value, so rows may be partial.
void TournamentChannel::ApplyState(const Json& row) {
    const Fields fields(row);
    fields.ReadIfPresent("mtt_rank", MTTRank);
    fields.ReadIfPresent("prize_money", PrizeMoney);
    fields.ReadIfPresent("product_uid", ProductUID);
    fields.ReadIfPresent("reg_cnt", RegCnt);
    fields.ReadIfPresent("reg_prizeSum", RegPrizeSum);
    fields.ReadIfPresent("add_prizeSum", AddPrizeSum);
    fields.ReadIfPresent("mtt_state", MttState);
    fields.ReadIfPresent("ingame_state", MttInGameState);
    fields.ReadIfPresent("isFinalTable", IsFinalTable);
    // The history has a row for each of the player's entries, in any order.
    ReEntrySeq = std::max(ReEntrySeq, fields.GetOr<uint16_t>("re_entry_seq"));
    // A null finish time leaves the earlier one in place.
    if (!Optional(row, "tmt_finishTime").is_null()) fields.Read("tmt_finishTime", FinishTime);
    // Uses the state just read above: a row that ends the tournament also empties it, whatever
    // cur_live says.
    UserCount = IsFinished() ? 0 : fields.GetOr("cur_live", UserCount);
}

// The order of the tests matters. Offline tournaments have their own finished state, so they go
// first. A finished one also counts as blocked and would otherwise land in ClosedState. Later
// phases are taken out before the registration rules, which do not apply to them.
TournamentState TournamentChannel::State() const {
    const DateTime now = ServerInfo::Instance().ServerTimeNow();
    if (IsOff) return OfflineState(*this, now);
    if (IsFinished()) return TournamentState::Finished;
    if (MultiPhase >= 2) return LaterPhaseState(StartTime - now, IsRegistered());
    if (IsTournamentRegBlock()) return ClosedState(*this, StartTime - now, IsRegistered());
    return OpenState(*this, now, IsRegistered());
}

bool TournamentChannel::IsRegistered() const {
    return ChannelInfo::Instance().IsRegistered(MTTID);
}

// True only for a player without a registration, as the three states are not given to a registered
// one.
bool TournamentChannel::IsEnableTournamentRegister() const {
    const TournamentState state = State();
    return state == TournamentState::Register || state == TournamentState::Registering ||
           state == TournamentState::ReEntry;
}

bool TournamentChannel::IsFinished() const {
    return MttState == NetCommon::MTT_STATE::tournament_cancel || MttState == NetCommon::MTT_STATE::tournament_end;
}

bool TournamentChannel::IsOverRegTime() const {
    return ServerInfo::Instance().ServerTimeNow() >= RegEndTime;
}

// Any one of these closes registration, so it can be blocked well before its end time, for
// instance when the places run out.
bool TournamentChannel::IsTournamentRegBlock() const {
    return IsOverRegTime() || IsFinalTable || IsBlock() || IsFinished() || IsFull();
}

uint32_t TournamentChannel::RemainRebuyCnt() const {
    // The registration's RemainRebuyCnt holds the rebuys taken, despite its name: 3 allowed and 1
    // taken leaves 2.
    return Remaining(RebuyCnt, ChannelInfo::Instance().RegisteredTournamentInfo.ValueOr(MTTID).RemainRebuyCnt);
}

uint32_t TournamentChannel::RemainAddonCnt() const {
    return Remaining(AddonCnt, ChannelInfo::Instance().RegisteredTournamentInfo.ValueOr(MTTID).RemainAddonCnt);
}

bool TournamentChannel::IsTotalPrizeFix() const {
    return PrizeType == guarantee_prize || PrizeType == guarantee_prize_to_rubby;
}

bool TournamentChannel::IsPrizeTypeTicket() const {
    return PrizeType == ticket_product || PrizeType == ticket_product_dyn || PrizeType == pct_ticket_prize;
}

int64_t TournamentChannel::TotalPrize() const {
    // Added as floating point, so that two large sums cannot overflow an integer.
    const double prizeSum = static_cast<double>(RegPrizeSum) + static_cast<double>(AddPrizeSum);
    Debug::LogFormat("TotalPrize {0} {1} {2} {3} {4} {5}", IsTotalPrizeFix(), Guarantee, RegPrizeSum, AddPrizeSum,
                     PrizeSumRate, CommonUtil::RoundHalfToEven(PrizeSumRate * prizeSum));
    return TotalPrizeOf(prizeSum);
}

// A fixed prize ignores the collected sum; otherwise the guarantee is the lower bound. At a rate
// of 0.9 and a guarantee of 120,000, a sum of 100,000 gives 120,000 and a sum of 200,000 gives
// 180,000.
int64_t TournamentChannel::TotalPrizeOf(double prizeSum) const {
    if (IsTotalPrizeFix()) return Guarantee;
    return std::max(Guarantee, CommonUtil::RoundHalfToEven(PrizeSumRate * prizeSum));
}

// The fee is what the rounded prize part leaves, not rounded by itself, so the two add up to the
// buy-in. A buy-in of 5 at a rate of 0.5 splits into 2 and 3, since 2.5 rounds to the even 2.
QString TournamentChannel::BuyInWithFee() const {
    const int64_t prizePart = CommonUtil::RoundHalfToEven(PrizeSumRate * BuyIn);
    return CommonUtil::ConvertChipToString(prizePart) + '+' +
           CommonUtil::ConvertChipToString(CommonUtil::SubtractAmounts(BuyIn, prizePart));
}

ShowListInfo TournamentChannel::ShowListInfo() const {
    // Looked up by the show id, so tournaments with the same show id share one entry.
    return TournamentTemplateInfo::Instance().GetTournamentShowListInfo(MTTShowID);
}

QString TournamentChannel::LinkURL() const {
    return TournamentTemplateInfo::Instance().GetTournamentLinkInfo(LinkID());
}

// Derived from the sort type alone, not from the buy-in; types other than 1 and 2 are High.
Channel::Grade TournamentChannel::DisplayGrade() const {
    if (SortType == 1) return Grade::Low;
    return SortType == 2 ? Grade::Middle : Grade::High;
}

}  // namespace Corvane::DataPool
