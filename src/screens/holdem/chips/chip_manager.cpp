/*
 * Puts the antes, blinds and bets in front of the seats and keeps the game state in step with
 * their flight. Events from the table start the work: a new round runs the antes, their sweep and
 * the blinds in turn, while each betting update draws a first bet or adds a raise to the pile that
 * lies there. Landing callbacks set the states that the sweep waits for. InitGame drops all of it,
 * and a rebuilt table is then drawn afresh from the model's pots.
 */
#include "screens/holdem/chips/chip_manager.h"

#include "engine/transform.h"
#include "foundation/debug.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/seat_manager.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using NetEvent::GTOC;

void ChipManager::Subscribe() {
    FeltView::Subscribe();
    StopWhenLeaving();
    Listen(GTOC::NEW_ROUND, this, [this] { StartRoutine(NewRound()); });
    Listen(GTOC::TIME_ROUND_END, this, &ChipManager::TimeRoundEnd);
    Listen(GTOC::END_GAME, this, &ChipManager::EndGame);
    Listen(GTOC::INIT_GAME, this, &ChipManager::InitGame);
    Model().OnUpdateBettingInfo.Add(this, &ChipManager::OnUpdateBettingInfo);
}

void ChipManager::OnSetTableInfoCompleted() {
    InitGame();
    DrawPots();
}

void ChipManager::OnBackground() {
    FeltView::OnBackground();
    InitGame();
}

void ChipManager::InitGame() {
    StopAllRoutines();
    // A stopped ToMainPot never reaches the line that clears this, and PotToWinner would wait on
    // it forever.
    sweeping_ = false;
    mainChipStackGroup_ = sideChipStackGroup_ = nullptr;
    betChipStackGroup_.Clear();
    // Piles in flight go too, so that nothing lands on the next hand or the next table.
    for (Component* pile : ObjectPool::Instance()->HandedOut(PoolType::ChipStackGroup)) {
        static_cast<ChipStackGroup*>(pile)->Clear();
    }
}

ChipStackGroup* ChipManager::NewPile(QQuickItem* anchor, const QString& name) {
    auto* pile = ObjectPool::Instance()->Get<ChipStackGroup>(PoolType::ChipStackGroup, anchor);
    pile->setObjectName(name);
    return pile;
}

bool ChipManager::SetChip(SeatNum seatNum, int64_t amount, Arrival arrival, Action done) {
    const SeatInfo* place = SeatManager::Instance()->GetSeatInfo(seatNum);
    // On false the seat's earlier pile stays and done is never called, so a caller that waits for
    // the landing has to check the result.
    if (amount <= 0 || !place) return false;
    ClearChip(seatNum);
    ChipStackGroup* pile = betChipStackGroup_.Set(seatNum, NewPile(place->chipPos, Format("SetChip {0}", seatNum)));
    pile->amountSide = place->amountSide;
    pile->Create(amount, arrival, Transform::WorldPosition(place), std::move(done));
    return true;
}

void ChipManager::ClearChip(SeatNum seatNum) {
    if (ChipStackGroup* pile = betChipStackGroup_.ValueOr(seatNum)) pile->Clear();
    betChipStackGroup_.Remove(seatNum);
}

void ChipManager::OnUpdateBettingInfo(const PlayerInfoPtr& player) {
    if (Model().GameState() == GameState::MoveTable) return;
    const Action landed = OnThisTable([seatNum = player->SeatNum] {
        // With no turn left the round's betting is finished. Otherwise the state notes that
        // someone still has the turn, and TimeRoundEnd later turns it into BettingComplete.
        const SeatNum turn = Model().CurrentTurn();
        if (turn == SeatNum::NOTSEATED) return Model().SetGameState(GameState::BettingComplete);
        Model().SetGameState(GameState::BettingComplete_NotCurrentTurn);
        Debug::LogWarningFormat("ChipManager OnUpdateBettingInfo - CurrentTurn: {0} info.SeatNum: {1}", turn, seatNum);
    });

    // No chips will fly, so no landing would report the end of this action.
    if (player->BetAmount <= 0 || player->Bet == Bet::Check || player->Bet == Bet::Fold) {
        return Model().SetGameState(GameState::BettingComplete);
    }
    Model().SetGameState(GameState::Betting);
    if (player->PrevBetAmount <= 0) {
        SetChip(player->SeatNum, player->BetAmount, player->Bet == Bet::AllIn ? Arrival::AllIn : Arrival::Flying,
                landed);
        return;
    }
    // From 100 to 300, a pile of 200 flies in and the seat's pile then reads 300. An amount that
    // hasn't grown completes at once.
    player->BetAmount > player->PrevBetAmount ? RaiseChip(*player, landed)
                                              : Model().SetGameState(GameState::BettingComplete);
    // The previous amount is used up here; RaiseChip has already worked out the increase and
    // copied the total.
    player->PrevBetAmount = 0;
}

void ChipManager::RaiseChip(const PlayerInfo& player, const Action& landed) {
    const SeatInfo* place = SeatManager::Instance()->GetSeatInfo(player.SeatNum);
    // Without a seat there is no flight, so the landing is reported directly and the state doesn't
    // stay at Betting.
    if (!place) return landed();
    const Action showTotal = OnThisTable([this, seatNum = player.SeatNum, total = player.BetAmount] {
        if (ChipStackGroup* bet = betChipStackGroup_.ValueOr(seatNum)) return bet->UpdateAmount(total);
        Debug::LogWarningFormat("ChipManager OnUpdateBettingInfo - betChipStackGroup Not Contain {0}", seatNum);
    });

    ChipStackGroup* increase = NewPile(place->chipPos, Format("RaiseChip {0}", player.SeatNum));
    increase->Merge(player.Bet == Bet::AllIn, player.BetAmount - player.PrevBetAmount, Transform::WorldPosition(place),
                    [=] {
                        // The total is updated before landed changes the state, since that change
                        // can release the sweep that takes the pile away.
                        showTotal();
                        landed();
                    });
}

Routine ChipManager::NewRound() {
    co_await NextFrame();
    if (Model().Ante >= 1) {
        BetAntes();
        // The bets are not reset here, because BetBlinds still reads each player's BetAmount. A
        // wait of 0 leaves just the landing of the antes to wait for.
        co_await ToMainPot(0, false);
    }
    co_await BetBlinds();
}

// Only the last seat in GameOrder carries the landing callback. If that seat puts up nothing, say
// with an ante of 0, SetChip returns false and the state is set right after the loop, so ToMainPot
// is released either way.
void ChipManager::BetAntes() {
    HoldemDataManager& model = Model();
    model.SetGameState(GameState::AnteBet);
    const Action allLanded = [] { Model().SetGameState(GameState::BettingComplete); };
    bool lastIsFlying = false;
    for (const SeatNum seatNum : model.GameOrder) {
        const PlayerInfoPtr player = model.GetPlayerInfo(seatNum);
        if (!player) continue;
        // Taking the amount out means an all-in by ante is handled once. It replaces the normal
        // ante.
        const int64_t wholeStack = std::exchange(player->AnteAllInAmount, 0);
        if (wholeStack > 0 && player->AllIn) model.BetAllIn(seatNum);

        const bool last = seatNum == model.GameOrder.back();
        const int64_t amount = wholeStack > 0 ? wholeStack : player->AnteAmount;
        lastIsFlying = SetChip(seatNum, amount, Arrival::Flying, last ? allLanded : Action()) && last;
    }
    if (!lastIsFlying) allLanded();
}

Routine ChipManager::BetBlinds() {
    HoldemDataManager& model = Model();
    model.SetGameState(GameState::BlindBet);
    for (const SeatNum seatNum : model.GameOrder) {
        const PlayerInfoPtr player = model.GetPlayerInfo(seatNum);
        // Players without a bet get no pile, as SetChip refuses an amount of 0, and the all-in
        // follows only where chips were put down.
        if (player && SetChip(seatNum, player->BetAmount, Arrival::Flying) && player->AllIn) model.BetAllIn(seatNum);
    }
    // The blinds carry no landing callback; this fixed delay alone decides when dealing starts.
    co_await Seconds(BLINDBET_DELAY);
    model.SetGameState(GameState::DealHand);
}

void ChipManager::CheckPot() {
    // The seats moved under the antes, whose landing will now never be reported.
    if (Model().GameState() == GameState::AnteBet && !mainChipStackGroup_ && sweeping_) {
        // This also stops the NewRound that is waiting for the sweep. The lines below do what it
        // had left: the pot is drawn without a flight, and the blinds follow.
        StopAllRoutines();
        sweeping_ = false;
        Model().SetGameState(GameState::InProgress);
        UpdateMainPot();
        StartRoutine(BetBlinds());
        return;
    }
    if (mainChipStackGroup_) UpdateMainPot();
    if (sideChipStackGroup_ && Model().SidePot > 0) sideChipStackGroup_->UpdateAmount(Model().SidePot);
}

}  // namespace Corvane::Holdem
