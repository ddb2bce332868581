#pragma once

#include "foundation/vantor_singleton.h"
#include "tables/holdem/holdem_model.h"

namespace Corvane {

class HoldemTable;

/// The Hold'em table on screen. It lags behind the server on purpose: while a scene exists, the end of a hand is played
/// out by the views, which move the round and the phase on. Its hand id and head count live in the TableFocus.
class HoldemDataManager : public HoldemModel, public VantorSingleton<HoldemDataManager> {
public:
    HoldemDataManager() : HoldemModel(Role::OnScreen) {}

    /// Every event that touches this model except the snapshot, whose result the caller must act on.
    bool Apply(NetEvent::GTOC gtoc, const Json& pack) override;
    void Clear() override;

    /// The pack's form also puts its table in focus.
    using HoldemModel::SetTableInfo;
    /// Shows a joined table, which the registry must hold. False when that table is closed.
    bool SetTableInfo(const QString& tid);

    /// Ends the player's turn as the action is sent, without an event.
    void ResetCurrentTurn() { currentTurn_ = GameDefine::SeatNum::NOTSEATED; }
    /// Like TournamentDestoryTable, even when the tournament is called off.
    void TournamentShuffleReserved() { AwaitNextTable(); }
    /// Ignores another tournament's count.
    void SetShotClockCount(const Json& pack) override;

    /// Those who are not about to leave; 0 at a tournament table.
    int CurrentSitDownPlayer() const;
    QString BlindInfo() const;
    QString AnteInfo() const;
    /// The player holds more than a cash table allows.
    bool IsHandMaxChipLimit() const;
    bool IsWaitingBB() const;
    /// The player is busy here, so another table must wait for the focus.
    bool CantMoveToTable() const;
    bool IsEnableLeaveTable() const;
    /// The stack and the bet together, whether dealt in or not.
    int64_t MyChip() const;
    /// A call would take all of the player's chips.
    bool IsAllIn() const { return CurrentCallAmount >= MyGameChips(); }
    bool IsFirstBet() const { return CurrentCallAmount < 1; }
    bool IsShowLose() const { return IsInGameOrder(MySeatNum) && !IsWinner(); }

private:
    void StoreHandID(const QString& handID) override;
    void StoreTotalTableUser(int32_t count) override;
    void BeginHand() override;
    void FinishHand() override;
    bool IsTournamentCancelled() const override { return IgnoreDestoryTableMsg; }
    void RankHand(PlayerInfo& player, const QStringList& board) const override;
    void TakeOdds(GameDefine::RoundName street) override;

    // In holdem_data_manager_takeover.cpp.
    void AdoptTID() override;
    void AdoptEndOfHand() override;
    Json ReadHand(const Json& game) override;
    void ReadEndedHand(const Json& game) override;
    void ReadEndedPlayers(const Json& table) override;
    void RestoreMyCards(PlayerInfo& me) override;
    void AdoptTournamentState() override;

    /// The joined table of TID. Throws when there is none.
    HoldemTable& Source() const;
    void CopySettings(const HoldemTable& source);
    SnapshotTurn CopyHand(const HoldemTable& source);
    void CopyPlayers(const HoldemTable& source, const SnapshotTurn& turn);
    void CopyResults(const HoldemTable& source);
    void CopyTournamentState(const HoldemTable& source);
    void TakeEndOfHand(const HoldemTable& source, GameDefine::RoundName lastRound);
    void TakeTournamentProgress(const HoldemTable& source);
};

namespace GameDefine {

/// The number of hole cards at the table on screen.
int MAX_HAND_CARD();

}  // namespace GameDefine

}  // namespace Corvane
