#pragma once

#include "foundation/ordered_map.h"
#include "screens/holdem/chips/chip_stack_group.h"
#include "screens/holdem/felt/felt_view.h"

namespace Corvane {
class PlayerInfo;
struct WinPotInfo;
struct Winner;
}  // namespace Corvane

namespace Corvane::Holdem {

class SeatInfo;

/// Draws every chip on the table: antes, blinds and bets, their sweep into the pots, and the pots' flight to the
/// winners. Every amount is the model's.
class ChipManager : public Corvane::Holdem::FeltView, public SceneInstance<ChipManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemChipManager)

public:
    using Arrival = ChipStackGroup::Arrival;

    void Subscribe() override;
    void OnSetTableInfoCompleted() override;

    /// Draws a seat's bet, in place of the one before. False for no amount or no such seat.
    bool SetChip(GameDefine::SeatNum seatNum, int64_t amount, Arrival arrival = Arrival::InPlace, Action done = {});
    void ClearChip(GameDefine::SeatNum seatNum);
    /// After the seats have moved: brings the pots into line with the model.
    void CheckPot();
    /// The bets are being swept, or wait to be.
    bool IsProgressToMainPotCo() const { return sweeping_; }
    /// Pays out a hand that has ended. On a rebuild the felt calls it last, once the seats of the new table stand.
    void EndGame();

protected:
    void OnBackground() override;

private:
    static ChipStackGroup* NewPile(QQuickItem* anchor, const QString& name);
    void InitGame();

    void OnUpdateBettingInfo(const std::shared_ptr<PlayerInfo>& player);
    void RaiseChip(const PlayerInfo& player, const Action& landed);
    Routine NewRound();
    void BetAntes();
    Routine BetBlinds();

    // In chip_manager_pots.cpp.
    QQuickItem* MainPotPos() const;
    void TimeRoundEnd();
    Routine ToMainPot(double wait, bool reset);
    Routine SweepBets();
    Routine GrowSidePot();
    void DrawPots();
    void UpdateMainPot();
    void NewSidePile(QQuickItem* anchor);
    void ChangeGameState();

    Routine PotToWinner();
    void PayWinner(const WinPotInfo& pot, const Winner& winner, bool lastWinner);
    void TournamentReBuy();

    OrderedMap<GameDefine::SeatNum, ChipStackGroup*> betChipStackGroup_;
    ChipStackGroup* mainChipStackGroup_ = nullptr;
    ChipStackGroup* sideChipStackGroup_ = nullptr;
    bool sweeping_ = false;
};

}  // namespace Corvane::Holdem
