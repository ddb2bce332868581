/*
 * Gathers the bets into the main and side pots, and pays the pots out to the winners. A round's
 * end starts ToMainPot, which waits for the chips to land, sweeps them, updates the piles from the
 * model and picks the next game state. PotToWinner waits until sweeping_ is false, then pays one
 * pot after another, with the game state as the signal between its steps. The two pot pointers are
 * null while no such pile lies there, and the main pot's place depends on whether a side pile
 * exists.
 */
#include "flow/game/game_manager.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "screens/holdem/chips/chip_manager.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/seat_manager.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using CommonDefine::Sound;

namespace {

/// Lets the closing bet be seen before it is swept.
constexpr double kSweepDelay = 0.3;

// Takes the pointer by reference, so the member is null afterwards and the next update builds a
// new pile.
void ClearPile(ChipStackGroup*& pile) {
    if (pile) std::exchange(pile, nullptr)->Clear();
}

QString AmountOrNull(const ChipStackGroup* pile) {
    return pile ? QString::number(pile->Amount()) : "null";
}

}  // namespace

QQuickItem* ChipManager::MainPotPos() const {
    return sideChipStackGroup_ ? TableLayout::Instance()->mainPotPos() : TableLayout::Instance()->onlyPotPos();
}

void ChipManager::TimeRoundEnd() {
    // In these two phases no chips are in the air, so nothing else would release the sweep.
    const GameState state = Model().GameState();
    if (state == GameState::BettingComplete_NotCurrentTurn || state == GameState::InProgress) {
        Model().SetGameState(GameState::BettingComplete);
    }
    StartRoutine(ToMainPot(kSweepDelay, true));
}

Routine ChipManager::ToMainPot(double wait, bool reset) {
    HoldemDataManager& model = Model();
    // Set before the first wait, so that a payout requested meanwhile holds back until this sweep
    // is over.
    sweeping_ = true;
    co_await Seconds(wait);
    co_await Until(
        [&] { return model.GameState() == GameState::BettingComplete || model.GameState() == GameState::DealHandEnd; });
    model.SetGameState(GameState::BetChipToMainPot);
    if (reset) model.ResetAllPlayerBet();

    if (betChipStackGroup_.empty()) {
        Debug::LogWarningFormat("ToMainPot MainPot: {0} SidePot: {1} main: {2} side: {3}", model.MainPot, model.SidePot,
                                AmountOrNull(mainChipStackGroup_), AmountOrNull(sideChipStackGroup_));
        // With no bets to fly, the pots are simply brought to the model's amounts.
        DrawPots();
    } else {
        co_await SweepBets();
        // The pot grows only after the chips have arrived, so its number doesn't run ahead of
        // them.
        UpdateMainPot();
        if (model.IsUpdateSidePot) co_await GrowSidePot();
    }
    ChangeGameState();
    sweeping_ = false;
}

Routine ChipManager::SweepBets() {
    CommonUtil::PlaySound(Sound::ManyChips);
    QQuickItem* pot = sideChipStackGroup_ ? TableLayout::Instance()->sidePotPos() : MainPotPos();
    // Taking the list out leaves it empty, so its entries apply to this sweep alone. Seats found
    // in it split their pile; the others send it whole.
    const auto uncalled = std::exchange(Model().TimeRoundEndPlayerInfo, {});
    // Shared, since the chips fly on when this routine is stopped.
    const auto flying = std::make_shared<size_t>(betChipStackGroup_.size());
    const Action landed = [flying] { --*flying; };

    for (const auto& [seatNum, pile] : betChipStackGroup_) {
        const auto info = std::ranges::find(uncalled, seatNum, &TimeRoundEndPlayerInfo::SeatNum);
        info == uncalled.end() ? pile->MoveFadeOut(pot, landed) : pile->SplitMove(pot, *info, landed);
    }
    // The piles are still in the air, but the seats are free: a new bet gets its own pile and
    // ClearChip can't reach a flying one. The count above had to be taken before this.
    betChipStackGroup_.Clear();
    co_await Until([&] { return *flying == 0; });
}

Routine ChipManager::GrowSidePot() {
    // An existing side pile only needs its new amount; the rest of the routine is for the first
    // side pot, which starts at the main pot's place and moves over.
    if (sideChipStackGroup_) co_return sideChipStackGroup_->UpdateAmount(Model().SidePot);

    const TableLayout& layout = *TableLayout::Instance();
    NewSidePile(layout.mainPotPos);
    sideChipStackGroup_->Move(layout.sidePotPos);
    // Waits until the new pile shows its amount, and also ends if the pile has gone.
    co_await While([this] { return sideChipStackGroup_ && sideChipStackGroup_->amountText().isEmpty(); });
}

void ChipManager::NewSidePile(QQuickItem* anchor) {
    sideChipStackGroup_ = NewPile(anchor, "ToMainPot Side");
    sideChipStackGroup_->caption = "Felt/SidePot";
    sideChipStackGroup_->Create(Model().SidePot);
    // MainPotPos already answers for two pots, because the side pile was stored above. Asked
    // earlier, it would give the place of a lone pot.
    if (mainChipStackGroup_) mainChipStackGroup_->Move(MainPotPos());
}

void ChipManager::DrawPots() {
    // The side pot goes first, so that a main pile created afterwards lands in the right place at
    // once.
    if (const int64_t side = Model().SidePot; side > 0) {
        sideChipStackGroup_ ? sideChipStackGroup_->UpdateAmount(side)
                            : NewSidePile(TableLayout::Instance()->sidePotPos);
    }
    UpdateMainPot();
}

void ChipManager::UpdateMainPot() {
    // An amount of 0 creates no pile and leaves an existing one as it is.
    if (Model().MainPot <= 0) return;
    if (mainChipStackGroup_) return mainChipStackGroup_->UpdateAmount(Model().MainPot);
    mainChipStackGroup_ = NewPile(MainPotPos(), "UpdateMainPot Main");
    mainChipStackGroup_->caption = "Felt/Pot";
    mainChipStackGroup_->Create(Model().MainPot);
}

void ChipManager::ChangeGameState() {
    switch (Model().GameEnd) {
        // Only a fold leads straight to PotToPlayer, the state PotToWinner waits for before it
        // pays.
        case GameEnd::Fold: return Model().SetGameState(GameState::PotToPlayer);
        case GameEnd::Normal: return Model().SetGameState(GameState::CardOpen);
        case GameEnd::Showdown: return Model().SetGameState(GameState::ShowDown);
        case GameEnd::None: return Model().SetGameState(GameState::InProgress);
    }
}

void ChipManager::EndGame() {
    // Both the event and a rebuild of the table come through here, and the flag keeps a hand
    // without a pending result from being paid.
    if (Model().RecvEndGame) StartRoutine(PotToWinner());
}

Routine ChipManager::PotToWinner() {
    HoldemDataManager& model = Model();
    co_await While([this] { return sweeping_; });

    // A copy, since the loop is suspended many times and the model's list may change meanwhile.
    // The first and last pots are recognised by their address in this copy.
    const std::vector<WinPotInfo> pots = model.WinPotInfos;
    for (const WinPotInfo& pot : pots) {
        co_await Until([&] { return model.GameState() == GameState::PotToPlayer; });
        const bool firstPot = &pot == &pots.front();
        if (firstPot) TournamentReBuy();
        if (model.IsGameEndFold()) SeatManager::Instance()->ShowWinner(pot.Winner);
        if (firstPot) model.ChangeMyPlayStateAfterShowWinner();

        if (pot.PotID == 0) {
            ClearPile(mainChipStackGroup_);
        } else if (&pot == &pots.back()) {
            ClearPile(sideChipStackGroup_);
        }
        for (const Winner& winner : pot.Winner) PayWinner(pot, winner, &winner == &pot.Winner.back());
        // A pot without winners has no landing to wait for.
        co_await Until([&] { return pot.Winner.empty() || model.GameState() == GameState::PotToPlayerComplete; });
        // After a fold the next pot can follow at once; otherwise the loop waits for PotToPlayer
        // to be set again.
        model.SetGameState(model.IsGameEndFold() ? GameState::PotToPlayer : GameState::ShowWinCard);
    }
    model.SetGameState(GameState::EndGame);
    if (!model.IsWinner()) model.UpdateMyChip();
}

void ChipManager::PayWinner(const WinPotInfo& pot, const Winner& winner, bool lastWinner) {
    SeatInfo* place = SeatManager::Instance()->GetSeatInfo(winner.SeatNum);
    if (!place || !Model().GetPlayerInfo(winner.SeatNum)) {
        // No chips will fly to this winner, so the last one has to report here, or PotToWinner
        // would never go on.
        if (lastWinner) Model().SetGameState(GameState::PotToPlayerComplete);
        return;
    }
    QQuickItem* from = pot.PotID == 0 ? MainPotPos() : TableLayout::Instance()->sidePotPos();
    ChipStackGroup* pile = NewPile(from, Format("PotToWinner {0}", winner.SeatNum));
    pile->Create(winner.WinAmount);
    CommonUtil::PlaySound(Sound::ManyChips);

    // The winner is copied because the flight may outlast the list it came from. All winners of a
    // pot are paid together, and only the last one's landing completes it.
    const Action paid = [winner, lastWinner] {
        if (lastWinner) {
            Model().SetGameState(GameState::PotToPlayerComplete);
            // Coming back to this table must not pay the pot out again.
            if (const auto table = HoldemTableManager::Instance().Item(Model().TID)) table->RecvEndGame = false;
        }
        SeatManager::Instance()->WinAmountAni(winner.SeatNum, winner.WinAmount);
    };
    pile->MoveFadeOut(place, OnThisTable(paid));
}

void ChipManager::TournamentReBuy() {
    const HoldemDataManager& model = Model();
    if (!model.IsTournamentChannel() || CommonUtil::GetVisiblePopup("PopupInGameTournamentResult")) return;
    if (!model.IsGameOver() || model.IsMTTBlock() || model.IsMTTFinalTable || model.RebuyCount() == 0) return;

    if (const auto table = HoldemTableManager::Instance().Item(model.TID)) table->ShowPopupInGameAddChip = false;
    CommonUtil::HideCurrentVisiblePopup();
    Popup* popup = CommonUtil::ShowPopupWith("PopupInGameAddChip", {{"isPopupRebuy", true}});
    // The move to the next table waits until the player has closed the rebuy popup.
    popup->OnHideFinished.Add(this, [] { GameManager::Instance().MoveNextTable(); });
}

}  // namespace Corvane::Holdem
