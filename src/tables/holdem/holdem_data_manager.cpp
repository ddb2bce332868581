/*
 * Applies in-table events to the model of the table on screen and answers what is asked about
 * blinds, chips and the player's freedom to leave or switch. Events with a rule of their own here
 * are caught first; the others fall through to the base model, whose steps call back into the
 * overrides below. The hand id and the head count are written to the shared TableFocus instead of
 * being kept here. When a hand ends, an active scene is left to close it, and without one the
 * model closes it itself.
 */
#include "tables/holdem/holdem_data_manager.h"

#include "data/texts/money_text.h"
#include "foundation/popups.h"
#include "rules/hand_evaluator.h"
#include "tables/holdem/table_reading.h"
#include "tables/table_focus.h"

namespace Corvane {

using namespace GameDefine;

namespace {

HandEvaluator::Cards ToCodes(const QStringList& cards) {
    HandEvaluator::Cards codes;
    for (const QString& card : cards) codes.push_back(card.toStdString());
    return codes;
}

QString MoneyText(int64_t amount, bool isTournament) {
    return CommonUtil::ConvertChipToString(amount, isTournament, !isTournament, false);
}

}  // namespace

// Asks the model on screen at each call, so the answer can change with a switch of tables. Only
// the omahaRing sub type gives 4.
int GameDefine::MAX_HAND_CARD() {
    return HoldemDataManager::Instance().IsOmahaChannel() ? 4 : 2;
}

bool HoldemDataManager::Apply(NetEvent::GTOC gtoc, const Json& pack) {
    switch (gtoc) {
        case NetEvent::GTOC::TMT_SHOTCLOCK_INFO: SetShotClockCount(pack); return true;
        case NetEvent::GTOC::TMT_SHUFFLE_RESERVED: TournamentShuffleReserved(); return true;
        default: return HoldemModel::Apply(gtoc, pack);
    }
}

void HoldemDataManager::Clear() {
    // The base Clear leaves these two flags and MTT_ID alone, so without the resets here they
    // would carry over to the next table.
    IsRecvFinalSelectDealer = IgnoreDestoryTableMsg = false;
    HoldemModel::Clear();
    MTT_ID = 0;
}

void HoldemDataManager::SetShotClockCount(const Json& pack) {
    // The tournament id is read from the pack only at a tournament table, because the channel is
    // tested first.
    if (IsTournamentChannel() && Fields(pack).Get<uint32_t>("mtt_id") == MTT_ID) HoldemModel::SetShotClockCount(pack);
}

int HoldemDataManager::CurrentSitDownPlayer() const {
    if (IsTournamentChannel()) return 0;
    return static_cast<int>(std::ranges::count(PlayerInfos.Values(), false, &PlayerInfo::Leave));
}

QString HoldemDataManager::BlindInfo() const {
    return Format("{0}/{1}", MoneyText(SmallBlind, IsTournamentChannel()), MoneyText(BigBlind, IsTournamentChannel()));
}

QString HoldemDataManager::AnteInfo() const {
    return MoneyText(Ante, IsTournamentChannel());
}

bool HoldemDataManager::IsHandMaxChipLimit() const {
    const auto me = MyPlayerInfo();
    // Compares the stack without the bet, and strictly: a stack equal to the limit is not over it.
    return (IsRingOmahaChannel() || IsFriendChannel()) && me &&
           DataPool::ServerInfo::Instance().HandMaxChipLimit < me->Chips;
}

bool HoldemDataManager::IsWaitingBB() const {
    Debug::LogFormat("IsWaitingBB MySeatNum{0}", MySeatNum);
    const auto me = MyPlayerInfo();
    if (!me) return false;
    Debug::LogFormat("IsWaitingBB MySeatNum{0} PlayerInfos[MySeatNum].WaitingBB: {1}", MySeatNum, me->WaitingBB);
    return me->WaitingBB;
}

bool HoldemDataManager::CantMoveToTable() const {
    static constexpr std::array kQuestions{"PopupInGameResult", "PopupInGameTournamentResult", "PopupInGameBuyin",
                                           "PopupInGameAddChip", "PopupTwoButton"};
    return IsMyTurn() || GameState() == GameState::MoveTable ||
           std::ranges::any_of(kQuestions, [](const char* name) { return CommonUtil::GetVisiblePopup(name); });
}

bool HoldemDataManager::IsEnableLeaveTable() const {
    // A folded player may still be listed in the game order, so this must be asked before the next
    // test, which would refuse to let the player go.
    if (PlayerInfos.empty() || IsObserver() || IsFolded()) return true;
    if (IsInGameOrder(MySeatNum)) return false;
    const auto me = MyPlayerInfo();
    return !me || me->PlayState == PlayState::Waiting;
}

int64_t HoldemDataManager::MyChip() const {
    const auto me = MyPlayerInfo();
    return me ? me->Chips + me->BetAmount : 0;
}

void HoldemDataManager::StoreHandID(const QString& handID) {
    TableFocus::Current().SetHandID(handID);
}

void HoldemDataManager::StoreTotalTableUser(int32_t count) {
    TableFocus::Current().TotalTableUser = count;
}

void HoldemDataManager::BeginHand() {
    SetGameState(GameState::NewRound);
    // Lowers a positive value to 0 and keeps a negative one: 500 becomes 0, while -200 stays -200.
    for (const auto& player : PlayerInfos.Values()) player->FinalChips = std::min<int64_t>(player->FinalChips, 0);
}

void HoldemDataManager::FinishHand() {
    const bool hasScene = TableFocus::Current().IsActiveGameMain();
    Debug::LogFormat("HoldemDataManager EndGame GameManager.GameMain is null {0}", !hasScene);
    if (hasScene) return;
    // The closing steps run before the round becomes GameEnd. With a scene neither happens here,
    // since the views move the round on.
    CloseHandWithoutScene();
    SetCurrentRound(RoundName::GameEnd);
}

void HoldemDataManager::RankHand(PlayerInfo& player, const QStringList& board) const {
    const HandRankInfo rank = HandEvaluator::GetHandRank(ToCodes(player.HandCards), ToCodes(board));
    player.HandRank = QString::fromStdString(rank.HandRakingToString()).toUpper();
}

void HoldemDataManager::TakeOdds(RoundName street) {
    const auto shares = odds_.GetOdds(street);
    // Without odds the players keep the ones they had, and no event is raised. The maximum below
    // also needs at least one entry.
    if (!shares || shares->empty()) return;

    // Taken from the same values that it is compared with below, so the exact comparison of
    // doubles holds for every seat that shares the top value.
    const double highest = std::ranges::max(std::views::values(*shares));
    for (const auto& [seatNum, share] : *shares) {
        Debug::LogFormat("UpdateHandRank {0} {1} {2}", seatNum, share, CommonUtil::RoundHalfToEven(share * 100));
        // On the river those who split the pot have all won for certain.
        const bool isBest = share == highest;
        // Two players who split on the river have 0.5 each; both are best, and both get 1.0. On
        // the turn the same shares stay at 0.5.
        const double rate = isBest && street == RoundName::River ? 1.0 : share;
        if (const auto player = GetPlayerInfo(seatNum)) player->Odds = {isBest, rate};
    }
    // Raised once, after the loop, so that handlers see the new odds of all the seats together.
    OnUpdateOddsInfo.Raise();
}

}  // namespace Corvane
