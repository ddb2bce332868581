/*
 * Applies betting messages to the table model and works out the amounts that calls, raises and
 * pots are based on. UpdateBettingInfo records one player's action and moves CurrentCallAmount and
 * RaiseAmount; TimeRoundEnd then takes the pots from the server and zeroes the round's bets. The
 * query methods derive their figures from that shared state together with GameOrder, so they hold
 * for the current round. OpenBetting in the dealing code sets the starting call and raise amounts
 * before the first action.
 */
#include "foundation/convert.h"
#include "tables/amounts.h"
#include "tables/holdem/holdem_model.h"
#include "tables/holdem/table_reading.h"

namespace Corvane {

using namespace GameDefine;
using namespace TableReading;

namespace {

void MarkAction(PlayerInfo& player, Bet bet, const Fields& pack) {
    // A raise arrives as Bet::Bet and is told apart by the word "raise" in "msg", in upper or
    // lower case.
    const bool isRaise = bet == Bet::Bet && pack.GetOr<QString>("msg").contains("raise", Qt::CaseInsensitive);
    player.Bet = isRaise ? Bet::Raise : bet;
    if (bet == Bet::Fold) {
        player.Folded = true;
        player.HandCards.clear();
    } else if (bet == Bet::AllIn) {
        player.AllIn = true;
        // Zero is the figure when the message carries no chips; UpdateBettingInfo may still
        // overwrite it from "chips".
        player.Chips = 0;
    }
}

}  // namespace

void HoldemModel::UpdateBettingInfo(Bet bet, const Json& pack) {
    const auto player = PlayerNamedIn(pack);
    if (!player) return;
    if (player->SeatNum == MySeatNum) {
        ++MyTurnCount;
        AfterMyAction();
    }
    const Fields fields(pack);
    MarkAction(*player, bet, fields);
    // In a forced heads-up hand the first action ends the betting. The action is marked on the
    // player, but amounts stay as they are and OnUpdateBettingInfo is not raised. The flag is
    // cleared so that it works once per hand.
    if (ForceSendBet) {
        ForceSendBet = false;
        SetGameState(GameState::BettingComplete);
        return;
    }

    if (fields.Has("betMoney")) {
        // "betMoney" replaces BetAmount rather than adding to it, so it is the player's total for
        // the round.
        player->PrevBetAmount = std::exchange(player->BetAmount, AmountOf(fields, "betMoney"));
        player->Chips = AmountOr(fields, "chips", player->Chips);
        // Must run before CurrentCallAmount moves, as the raise is measured against the old call.
        // With a big blind of 100 and a call of 100, a bet to 300 gives a raise of 200, then a
        // call of 300, so MinRaise becomes 500. A smaller later bet cannot lower it, because of
        // the max.
        if (bet != Bet::Call) RaiseAmount = std::max({BigBlind, RaiseAmount, player->BetAmount - CurrentCallAmount});
        CurrentCallAmount = std::max(CurrentCallAmount, player->BetAmount);
        Debug::LogFormat("UpdateBettingInfo {0} {1} {2}", RaiseAmount, CurrentCallAmount, player->BetAmount);
    }
    if (player->SeatNum != MySeatNum) AfterOpponentsAction(bet);
    OnUpdateBettingInfo.Raise(player);
}

void HoldemModel::TimeRoundEnd(const Json& pack) {
    const Fields fields(pack);
    const auto mainPot = AmountOf(fields, "mainPot");
    const auto sidePot = AmountOf(fields, "sidePot");
    const Json& entries = fields.List("players");

    TurnStartTime = ServerNow();
    // Clearing the turn can leave my state at BookBetting, so ResetMyPlayState has to come after
    // it.
    SetCurrentTurn(SeatNum::NOTSEATED);
    MyTurnCount = 0;
    CurrentShotClockState = ShotClockState::None;
    ResetMyPlayState();

    MainPot = mainPot;
    // Compares with the old SidePot, which is overwritten below. Going from 300 to 500 gives an
    // UpdateSidePot of 200.
    IsUpdateSidePot = sidePot > SidePot;
    UpdateSidePot = IsUpdateSidePot ? sidePot - SidePot : 0;
    Debug::LogFormat("TimeRoundEnd {0} {1} {2} {3}", IsUpdateSidePot, SidePot, sidePot, UpdateSidePot);
    SidePot = sidePot;
    RaiseAmount = CurrentCallAmount = 0;
    for (const auto& player : Participants()) {
        player->BetAmount = 0;
        // All-in and fold marks last beyond the round; other marks are cleared for the next one.
        if (player->Bet != Bet::AllIn && player->Bet != Bet::Fold) player->Bet = Bet::None;
    }

    TimeRoundEndPlayerInfo.clear();
    for (const Json& entry : entries) ReadCollectedBet(entry);
}

void HoldemModel::ReadCollectedBet(const Json& entry) {
    const auto player = PlayerNamedIn(entry);
    if (!player) return;
    const Fields fields(entry);
    player->Chips = AmountOf(fields, "chips");

    const auto overChips = AmountOf(fields, "overChips");
    const Json turnBet = TurnBetOf(entry);
    if (overChips < 1 || !turnBet.contains("amount")) return;
    const auto amount = AmountOf(Fields(turnBet), "amount");
    // Records the part of a bet that nobody matched. A bet of 500 with 200 over is stored as 200
    // returned and 300 collected.
    TimeRoundEndPlayerInfo.push_back({player->SeatNum, player->Chips, overChips, amount - overChips});
}

void HoldemModel::BetAllIn(SeatNum seatNum) {
    const auto player = GetPlayerInfo(seatNum);
    if (!player) return;
    // Changes the mark alone; the AllIn flag and the chips are left as they are.
    player->Bet = Bet::AllIn;
    OnPlayerAllIn.Raise(player);
}

void HoldemModel::ResetAllPlayerBet() {
    auto players = Participants();
    // While the hand runs, folded and all-in players keep their marks. Once the end of the game
    // has been received, all participants are reset.
    if (!RecvEndGame) std::erase_if(players, [](const auto& player) { return player->Folded || player->AllIn; });
    Debug::LogFormat("ResetAllPlayerBet RecvEndGame: {0} where: {1}", RecvEndGame, players.size());
    for (const auto& player : players) {
        player->Bet = Bet::None;
        OnResetBet.Raise(player);
    }
}

int64_t HoldemModel::GetPlayerBetAmount(SeatNum seatNum) const {
    const auto player = GetPlayerInfo(seatNum);
    return player ? player->BetAmount : 0;
}

int64_t HoldemModel::MyGameChips() const {
    return IsGamePlaying() ? MyPlayerInfo()->Chips + MyBetAmount() : 0;
}

int64_t HoldemModel::MyDiffAmount() const {
    return std::max<int64_t>(CurrentCallAmount - MyBetAmount(), 0);
}

int64_t HoldemModel::BetMoneyTotal() const {
    int64_t total = 0;
    // Folded players stay in GameOrder, so their bets still count.
    for (const SeatNum seatNum : GameOrder) total = CommonUtil::AddAmounts(total, GetPlayerBetAmount(seatNum));
    return total;
}

int64_t HoldemModel::TableAmount() const {
    const int64_t bets = BetMoneyTotal();
    Debug::LogFormat(
        "TableAmount- MainPot: {0} SidePot: {1} BetMoneyTotal: {2} CurrentCallAmount: {3} MyBetAmount: {4}", MainPot,
        SidePot, bets, CurrentCallAmount, MyBetAmount());
    // An intermediate figure for Pot that may be negative. With blinds of 50 and 100 and me in the
    // big blind, it is 150 - 100 - 100 = -50.
    return MainPot + SidePot + bets - CurrentCallAmount - MyBetAmount();
}

int64_t HoldemModel::Pot() const {
    const int64_t tableAmount = TableAmount();
    Debug::LogFormat("Pot- CurrentCallAmount: {0} TableAmount: {1}", CurrentCallAmount, tableAmount);
    return tableAmount + 2 * CurrentCallAmount;
}

int64_t HoldemModel::PotBet() const {
    const int64_t pot = Pot();
    Debug::LogFormat("PotBet- MyBetAmount: {0} CurrentCallAmount: {1} Pot: {2}", MyBetAmount(), CurrentCallAmount, pot);
    return MyCallAmount() + pot;
}

int64_t HoldemModel::MinRaise() const {
    // Both amounts are zero after TimeRoundEnd, so the opening bet of a later round is at least
    // the big blind.
    return std::max(RaiseAmount + CurrentCallAmount, BigBlind);
}

int64_t HoldemModel::MaxRaise() const {
    if (PlayerInfos.empty()) return 0;
    return IsOmahaChannel() ? std::min(MyGameChips(), PotBet()) : MyGameChips();
}

bool HoldemModel::IsActivateRaiseBtn() const {
    Debug::LogFormat("IsActivateRaiseBtn MyTurnCount: {0} MyDiffAmount: {1} RaiseAmount: {2}", MyTurnCount,
                     MyDiffAmount(), RaiseAmount);
    return MyTurnCount < 2 || MyDiffAmount() >= RaiseAmount;
}

bool HoldemModel::IsAllPlayerAllIn() const {
    auto opponents = Participants();
    std::erase_if(opponents, [this](const auto& player) { return player->SeatNum == MySeatNum || player->Folded; });
    // all_of is true for an empty list, hence the separate check that an opponent is left.
    return !opponents.empty() && std::ranges::all_of(opponents, &PlayerInfo::AllIn);
}

bool HoldemModel::IsAnyPlayerAllIn() const {
    return std::ranges::any_of(Participants(),
                               [this](const auto& player) { return player->SeatNum != MySeatNum && player->AllIn; });
}

}  // namespace Corvane
