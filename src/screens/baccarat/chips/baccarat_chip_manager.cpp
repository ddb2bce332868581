/*
 * Moves chips between players, bet spots and the house as the table model reports events. A bet is
 * in flyingBets_ while it flies in and in betChipStacks_ once it lies on its spot; a reset or a
 * leaving player empties both for that seat. The result phase starts a settlement routine that
 * takes lost piles, returns tie stakes and then pays winnings. Its steps wait on leavingPiles_,
 * the count of piles that SendAway has in the air.
 */
#include "screens/baccarat/chips/baccarat_chip_manager.h"

#include "foundation/convert.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/chips/baccarat_chip_stack.h"
#include "screens/baccarat/seats/baccarat_player.h"

namespace Corvane::Baccarat {
namespace {

/// Lets the result be read before the chips move.
constexpr double kSettleDelay = 2;
constexpr double kGrownPilePause = 0.35;

QQuickItem* BetSpot(SeatNum seat, BetType type) {
    return Spot(Format("bet{0}_{1}", ToNumber(type), ToNumber(seat)));
}

}  // namespace

void ChipManager::Start() {
    BaccaratDataManager& model = Model();
    model.OnRemovePlayer.Add(this, [this](SeatNum seat, bool) { OnRemovePlayer(seat); });
    model.OnChangeGameState.Add(this, &ChipManager::OnChangeGameState);
    model.OnBetting.Add(this,
                        [this](SeatNum seat, BetType type, int64_t chip, int64_t) { OnBetting(seat, type, chip); });
    model.OnResetBet.Add(this, &ChipManager::OnResetBet);

    // Bets that the model already holds are laid down without a flight. The current phase is then
    // handled as if it had just begun, so a table entered during the result is settled too.
    for (const auto& [seat, player] : model.PlayerInfos) {
        for (const auto& [type, amount] : player.BetChip) {
            betChipStacks_[seat].Set(type, Pile::Create(seat, BetSpot(seat, type)))->UpdateAmount(amount);
        }
    }
    OnChangeGameState(model.GameState());
}

// ---- Betting

void ChipManager::OnBetting(SeatNum seat, BetType type, int64_t betChip) {
    Pile* bet = flyingBets_.emplace_back(Pile::Create(seat, BetSpot(seat, type)));
    // On arrival the bet either joins the pile already there or becomes that pile. With 100 on the
    // spot and 50 arriving, the old pile shows 150 and the flown one is cleared.
    bet->Move(betChip, Player::At(seat), [this, bet, seat, type, betChip] {
        std::erase(flyingBets_, bet);
        if (Pile* pile = betChipStacks_[seat].ValueOr(type)) {
            bet->Clear();
            pile->UpdateAmount(CommonUtil::AddAmounts(pile->Amount, betChip));
        } else {
            betChipStacks_[seat].Set(type, bet)->UpdateAmount(betChip);
        }
    });
}

// Clearing a pile keeps its arrival callback from running, and that callback would have taken it
// off the list, so it is erased here. The owner is compared first because Clear resets it.
void ChipManager::CancelFlights(SeatNum seat) {
    std::erase_if(flyingBets_, [seat](Pile* bet) {
        if (bet->ChipOwner != seat) return false;
        bet->Clear();
        return true;
    });
}

void ChipManager::OnResetBet(SeatNum seat) {
    CancelFlights(seat);
    // They leave the books at once, so that a new bet starts a new pile.
    const auto piles = std::exchange(betChipStacks_[seat], {}).ToList();
    if (!piles.empty()) StartRoutine(ReturnBets(piles, seat));
}

// For the player's own seat, betting is held in BCR_ResetBet until the last pile is home. It
// resumes only if that phase still stands, so a phase that came meanwhile is not overwritten. The
// piles are taken by value because the coroutine outlives the caller's list.
Routine ChipManager::ReturnBets(std::vector<Pile*> piles, SeatNum seat) {
    const bool holdsBetting = seat == Model().MySeatNum() && Model().GameState() == Phase::BCR_BetStart;
    if (holdsBetting) Model().SetGameState(Phase::BCR_ResetBet);

    const auto flying = std::make_shared<size_t>(piles.size());
    for (Pile* pile : piles) pile->FlyTo(Player::At(seat), [flying] { --*flying; });
    co_await Until([&] { return *flying == 0; });
    if (holdsBetting && Model().GameState() == Phase::BCR_ResetBet) Model().SetGameState(Phase::BCR_BetStart);
}

void ChipManager::OnRemovePlayer(SeatNum seat) {
    CancelFlights(seat);
    for (Pile* pile : std::exchange(betChipStacks_[seat], {}).ToList()) pile->Clear();
}

// ---- Settling

void ChipManager::OnChangeGameState(Phase state) {
    if (state != Phase::BCR_Result) return;
    CommonUtil::PlaySound(Model().ResultSound());
    settling_.Stop();
    settling_ = StartRoutine(TakeNGiveChip());
}

Routine ChipManager::TakeNGiveChip() {
    co_await Seconds(kSettleDelay);
    TakeLoseChip();
    co_await Until([this] { return leavingPiles_ == 0; });
    if (Model().LastGameResultData().IsTieWin()) ReturnTieChip();
    co_await Until([this] { return leavingPiles_ == 0; });
    GiveWinChip();
}

// The type must have a pile on the books. The count goes up before the flight and down on arrival,
// ahead of onArrived.
void ChipManager::SendAway(SeatNum seat, BetType type, QQuickItem* target, Action onArrived) {
    Pile* pile = betChipStacks_[seat].At(type);
    betChipStacks_[seat].Remove(type);
    ++leavingPiles_;
    pile->FlyTo(target, [this, onArrived = std::move(onArrived)] {
        --leavingPiles_;
        if (onArrived) onArrived();
    });
}

void ChipManager::TakeLoseChip() {
    Debug::Log("TakeLoseChip");
    for (const auto& [seat, piles] : betChipStacks_) {
        // The keys are copied because SendAway removes entries from the map they come from.
        const std::vector<BetType> types(piles.Keys().begin(), piles.Keys().end());
        for (const BetType type : types | std::views::reverse) {
            if (!Model().IsWinBettingArea(seat, type)) SendAway(seat, type, Spot("house"));
        }
    }
}

void ChipManager::ReturnTieChip() {
    Debug::Log("ReturnTieChip");
    for (const PlayerInfo& player : Model().PlayerInfos.Values()) {
        if (!betChipStacks_[player.SeatNum].Contains(player.TieBetArea)) continue;
        Player* view = Player::At(player.SeatNum);
        SendAway(player.SeatNum, player.TieBetArea, view, [view] { view->ReturnChip(); });
    }
}

void ChipManager::GiveWinChip() {
    Debug::Log("GiveWinChip");
    for (auto& [seat, player] : Model().PlayerInfos) {
        // WinResult is emptied as it is read, so a win is not paid twice.
        for (const auto& [type, won] : std::exchange(player.WinResult, {})) PayOut(seat, type, won);
    }
}

void ChipManager::PayOut(SeatNum seat, BetType type, int64_t won) {
    Debug::LogFormat("ChipManager GiveWinChip : MoveStart {0}", type);
    // Runs when a grown pile reaches its player. With two winning piles at a seat, the first
    // arrival leaves one on the books and the second leaves none, which starts RoundWin once for
    // both.
    const Action atHome = [this, seat, type] {
        betChipStacks_[seat].Remove(type);
        Debug::LogFormat("ChipManager GiveWinChip : ToPlayer Complete {0} {1}", type, betChipStacks_[seat].size());
        if (betChipStacks_[seat].empty()) Player::At(seat)->RoundWin();
    };
    Pile* winnings = Pile::Create(seat, BetSpot(seat, type));
    winnings->Move(won, Spot("house"), [this, winnings, seat, type, won, atHome] {
        winnings->Clear();
        // The seat may have been given up meanwhile.
        Pile* pile = betChipStacks_[seat].ValueOr(type);
        if (!pile) return;
        pile->UpdateAmount(CommonUtil::AddAmounts(pile->Amount, won), [pile, seat, type, atHome] {
            Debug::LogFormat("ChipManager GiveWinChip : Update Complete {0}", type);
            pile->Invoke("ToPlayer", kGrownPilePause, [pile, seat, atHome] { pile->FlyTo(Player::At(seat), atHome); });
        });
    });
}

}  // namespace Corvane::Baccarat
