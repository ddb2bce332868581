/*
 * Follows the tournament side of a table: breaks, results, the move to another table, the shot
 * clock, and what the player may still buy or has won. The message handlers store state, and the
 * queries further down combine it with the channel data found under MTT_ID, which therefore has to
 * be known first. IsGameOver is the central question, weighing chips, phase, result and prize
 * list; AwaitNextTable asks it before it lets the table wait for a move.
 */
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/settings/game_setting_info.h"
#include "foundation/convert.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;
using DataPool::ChannelInfo;

namespace {

QString TimeText(DateTime time) {
    return ToUtc(time).toString(Qt::ISODateWithMs);
}

}  // namespace

void HoldemModel::TimeTMTBreak(const Json& pack) {
    // While a break is running, further announcements are ignored, so its end is not moved by a
    // repeat.
    if (IsActiveBreakTime) return;
    const Fields fields(pack);
    fields.Read("breakType", BreakTimeType);
    BreakEnd = ServerNow() + SpanOf(fields.GetFromText<double>("remainSec"));
    IsActiveBreakTime = true;
    if (ChannelInfo::Instance().GetMTTAddonCount(MTT_ID) > 0) MergeBreakWithAddOnWindow();
}

// Where the hourly break and the last add-on window overlap, the server announces one and pauses through both.
void HoldemModel::MergeBreakWithAddOnWindow() {
    // Suppose StartBreakMin is 55 minutes and BreakTime 5. At 14:56 the hourly break then spans
    // 14:55 to 15:00, and if registration ends at 14:58 the add-on window spans 14:58 to 15:03.
    const DateTime hourlyStart = std::chrono::floor<std::chrono::hours>(ServerNow()) + ChannelInfo::StartBreakMin;
    const DateTime hourlyEnd = hourlyStart + ChannelInfo::BreakTime;
    const DateTime addOnStart = ChannelInfo::Instance().GetMTTRegEndTime(MTT_ID);
    const DateTime addOnEnd = addOnStart + ChannelInfo::BreakTime;

    if (BreakTimeType == TmtBreakTimeType::Regular_Break) {
        // The window opens before the hourly break is over and outlasts it, so in the example
        // above the break runs on to 15:03.
        if (addOnStart <= hourlyEnd && addOnEnd > hourlyEnd) BreakEnd = addOnEnd;
    } else if (hourlyStart <= addOnEnd && hourlyEnd > addOnEnd) {
        // The reverse case: an add-on window from 14:52 to 14:57 closes within the hourly break,
        // so the pause continues as a regular break until 15:00.
        BreakTimeType = TmtBreakTimeType::Regular_Break;
        BreakEnd = hourlyEnd;
    }
}

void HoldemModel::SetPrizeList(const Json& pack) {
    // Tournament tables get their outcome through SetTournamentResult, and their PrizeList is left
    // alone.
    if (IsTournamentChannel()) return;
    const Json& entries = Fields(pack).List("prizeList");
    PrizeList = std::vector<PrizeInfo>(entries.begin(), entries.end());
}

// Takes the result from the message, while the overload without a parameter takes it from the
// channel data. Both include Winners as they stand, so the last hand has to be read before.
void HoldemModel::SetTournamentResult(const Json& pack) {
    if (IsTournamentChannel()) NoteResult({pack, Winners});
}

void HoldemModel::SetTournamentResult() {
    if (const auto channel = ChannelInfo::Instance().GetMTTInfo(MTT_ID)) NoteResult({*channel, Winners});
}

void HoldemModel::NoteResult(Corvane::TournamentResult result) {
    // From here on IsGameOver reports true for a player without a seat, as long as the table is
    // not moving.
    NotTournamentOut = false;
    if (IsOnScreen()) IgnoreDestoryTableMsg = true;
    TournamentResult = std::move(result);
}

void HoldemModel::TournamentDestoryTable() {
    if (!IsTournamentCancelled()) AwaitNextTable();
}

void HoldemModel::AwaitNextTable() {
    // There is no next table to wait for once prizes have been listed or the player is out.
    if (!IsTournamentChannel() || !PrizeList.empty() || IsGameOver()) return;
    // The next table's snapshot is only adopted in this phase, so it must hold even before the scene has loaded.
    if (!TableFocus::Current().IsActiveGameMain()) gameState_ = GameState::MoveTable;
    MoveTable();
}

void HoldemModel::SetHandForHand(const Json& pack) {
    if (!pack.contains("err")) Fields(pack).Read("bHFH", IsStartHandForHand);
}

void HoldemModel::SetFinalSelectDealer(const Json& pack) {
    Debug::LogFormat(Twin("HoldemDataManager SetFinalSelectDealer IsRecvFinalSelectDealer: {0}",
                          "HoldemTable SetFinalSelectDealer IsRecvFinalSelectDealer: {0}"),
                     IsRecvFinalSelectDealer);
    // Only the first successful draw counts; SeatFinalDealer sets the flag that shuts out later
    // ones.
    if (pack.contains("err") || IsRecvFinalSelectDealer) return;
    SeatFinalDealer(Fields(pack).Get<SeatNum>("dealerSeat"));
}

void HoldemModel::SeatFinalDealer(SeatNum seatNum) {
    IsRecvFinalSelectDealer = true;
    IsFinalRandomDealer = false;
    CurrentDealer = seatNum;
}

void HoldemModel::SetShotClockCount(const Json& pack) {
    SetLeftShotClockCount(Fields(pack).Get<uint16_t>("count"));
}

void HoldemModel::SetLeftShotClockCount(uint16_t count) {
    Debug::LogFormat(Twin("HoldemDataManager LeftShotClockCount Set {0}", "HoldemTable LeftShotClockCount Set {0}"),
                     count);
    leftShotClockCount_ = count;
    // Raised for every message, even when the count has not changed.
    OnUpdateShotClockCount.Raise(count);
}

void HoldemModel::ShotClockUse(const Json& pack) {
    const Fields fields(pack);
    const SeatNum seatNum = GetSeatNum(fields.Get<QString>("name"));
    if (!IsOnScreen()) Debug::LogFormat("HoldemTable ShotClockUse seatNum: {0}", seatNum);
    // A name that belongs to no seat ends the handling before any shot clock state is touched.
    if (seatNum == SeatNum::NOTSEATED) return;

    // Also clears the flag when somebody else uses a shot clock.
    MyShotClockUsed = seatNum == MySeatNum;
    if (!IsOnScreen()) Debug::LogFormat("HoldemTable ShotClockUse MyShotClockUsed: {0}", MyShotClockUsed);
    // Must be stored before the call below, which computes the end of the clock from it.
    ShotClockSec = fields.GetFromText<double>("sec");
    SetShotClockInfo(fields.Get<DateTime>("shotClockStartTime"));
    OnShotClockUse.Raise(seatNum);
}

// The server allows a little more than it shows, so the countdown on screen ends that much earlier.
void HoldemModel::SetShotClockInfo(DateTime start) {
    using std::chrono::seconds;
    const QString topic = IsOnScreen() ? "ShotClockUse" : Format("HoldemTable TID: {0} SetShotClockInfo", TID);
    // The value is divided by 1000 first, so 30000 gives a clock of 30 seconds.
    ShotClockEnd = start + SpanOf(ShotClockSec / 1000);
    Debug::LogFormat(Twin("ShotClockUse TurnStart: {1} shotClockClickTime: {2} ShotClockEnd: {3} ShotClockSec: {4}",
                          "HoldemTable TID: {0} SetShotClockInfo TurnStart: {1} shotClockClickTime: {2} "
                          "ShotClockEnd: {3} ShotClockSec: {4}"),
                     TID, TimeText(TurnStartTime), TimeText(start), TimeText(ShotClockEnd), ShotClockSec);

    const DateTime now = ServerNow();
    const DateTime turnEnd = TurnStartTime + seconds(HOLDEM_TURN_SECONDS);
    const TimeSpan overdue = now - turnEnd;
    TimeSpan margin = seconds(HOLDEM_SHOTCLOCK_BUFFER_SECONDS);
    // Proceeding means that the ordinary turn time has already run out; at the exact moment it
    // ends the state is still Ready.
    CurrentShotClockState = turnEnd < now ? ShotClockState::Proceeding : ShotClockState::Ready;
    if (IsShotClockProceeding()) {
        // Shortly after the end of the turn, only the time already overrun is taken off the clock:
        // 1 second late costs 1 second. Past the turn buffer the full shot clock buffer is taken
        // off, as it is in the Ready state.
        if (overdue <= seconds(HOLDEM_TURN_BUFFER_SECONDS)) margin = overdue;
        Debug::LogFormat("{0} turnEndTime: {1} now: {2} {3} {4}", topic, TimeText(turnEnd), TimeText(now),
                         ToSeconds(overdue), -ToSeconds(margin));
    }
    ShotClockEnd -= margin;
    Debug::LogFormat("{0} shotClockEnd: {1}", topic, TimeText(ShotClockEnd));
}

bool HoldemModel::IsEnableShotClock() const {
    // One turn allows one shot clock, hence the check of MyShotClockUsed besides the remaining
    // count.
    return IsMyTurn() && !IsAway() && leftShotClockCount_ != 0 && !MyShotClockUsed;
}

bool HoldemModel::IsMTTBlock() const {
    return ChannelInfo::Instance().IsOverMTTRegTime(MTT_ID) || MTTState == NetCommon::MTT_INGAME_STATE::block;
}

bool HoldemModel::IsAddonBlock() const {
    // Add-ons stay open for one BreakTime after registration has ended, which is longer than
    // IsMTTBlock allows. The block state closes both at once.
    return ServerNow() > ChannelInfo::Instance().GetMTTRegEndTime(MTT_ID) + ChannelInfo::BreakTime ||
           MTTState == NetCommon::MTT_INGAME_STATE::block;
}

uint32_t HoldemModel::AddonCount() const {
    const auto channel = ChannelInfo::Instance().GetMTTInfo(MTT_ID);
    // A tournament that is not in the channel list counts as having none left, which also makes
    // IsActivateAddon false.
    return channel ? channel->RemainAddonCnt() : 0;
}

uint32_t HoldemModel::RebuyCount() const {
    const auto channel = ChannelInfo::Instance().GetMTTInfo(MTT_ID);
    return channel ? channel->RemainRebuyCnt() : 0;
}

bool HoldemModel::IsActivateAddon() const {
    return AddonCount() != 0 && !IsAddonBlock() && !IsMTTFinalTable;
}

DateTime HoldemModel::NextBlindUpTime() const {
    return ChannelInfo::Instance().GetNextBlindUpTime(MTT_ID, BlindLevel);
}

int64_t HoldemModel::ReBuy() const {
    // AutoRebuy is a percentage of the buy-in. Multiplying first keeps the precision: 250 at 50
    // percent is 12500 / 100 = 125, and any fraction is dropped.
    return CommonUtil::MultiplyAmount(MyBuyIn, DataPool::GameSettingInfo::Instance().AutoRebuy()) / 100;
}

bool HoldemModel::IsDontSendRebuy() const {
    if (!IsGamePlaying() || IsSitGOTournamentChannel()) return true;
    // With a rebuy amount of 1000, a stack of 1200 needs no rebuy, while one of exactly 1000 still
    // allows it.
    return DataPool::GameSettingInfo::Instance().AutoRebuy() <= 0 || ReBuy() < MyPlayerInfo()->Chips;
}

// A seated player is out with no chips left, or as soon as a result (in tournaments) or a prize
// list (elsewhere) has arrived. Without a seat the phase decides: during a table move the missing
// seat is expected, so only a tournament result ends the game. Outside a move, a tournament relies
// on NotTournamentOut, and any other table counts as over.
bool HoldemModel::IsGameOver() const {
    Debug::LogFormat("IsGameOver MySeatNum : {0} GameState: {1} NotTournamentOut: {2}", MySeatNum, GameState(),
                     NotTournamentOut);
    const auto me = MyPlayerInfo();
    const bool isMoving = GameState() == GameState::MoveTable;
    if (IsTournamentChannel()) {
        const bool hasResult = TournamentResult.has_value();
        if (!me) return isMoving ? hasResult : !NotTournamentOut;
        Debug::LogFormat("Tournament IsGameOver {0} {1}", me->Chips, hasResult);
        return me->Chips <= 0 || hasResult;
    }
    if (!me) return !isMoving;
    Debug::LogFormat("IsGameOver {0} {1}", me->Chips, PrizeList.size());
    return me->Chips <= 0 || !PrizeList.empty();
}

// Points into PrizeList, so the result must not be kept across SetPrizeList, which replaces the
// list. Null means that the player is not listed.
const PrizeInfo* HoldemModel::MyPrizeInfo() const {
    const auto mine = std::ranges::find(PrizeList, DataPool::MyInfo::Instance().Nick(), &PrizeInfo::Nick);
    return mine == PrizeList.end() ? nullptr : &*mine;
}

// Being listed is not enough, as an entry may carry a rank without a prize.
bool HoldemModel::IsGetPrize() const {
    return std::ranges::any_of(PrizeList, [](const PrizeInfo& entry) {
        return entry.Nick == DataPool::MyInfo::Instance().Nick() && entry.HasPrize();
    });
}

int32_t HoldemModel::MyRank() const {
    // The entry is dereferenced unchecked, so IsRecvMyPrizeList may hold only while the player is
    // listed.
    return IsRecvMyPrizeList() ? MyPrizeInfo()->Rank : 0;
}

QString HoldemModel::MyPrize() const {
    return IsGetPrize() ? MyPrizeInfo()->PrizeText() : QString();
}

}  // namespace Corvane
