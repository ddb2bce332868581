#pragma once

#include "tables/holdem/holdem_model.h"

namespace Corvane {

/// One joined table, on screen or not. It follows the server at once and closes each hand by itself; the switch bar
/// shows it, and the HoldemDataManager copies it when it comes into focus.
class HoldemTable : public HoldemModel {
public:
    HoldemTable() : HoldemModel(Role::Joined) {}

    bool Apply(NetEvent::GTOC gtoc, const Json& pack) override;
    void Clear() override;
    void InitGame() override;
    void TimeRoundEnd(const Json& pack) override;
    /// Gives up a seat that was reserved for the player while another table is on screen.
    void SeatStateChange(const Json& pack) override;

    void ReleaseTable() { OnReleaseTable.Raise(); }
    void SetBookBetting(GameDefine::BookBetting value) { BookBetting = value; }
    /// The turn's own time is over and the shot clock's begins.
    void StartShotClock() { CurrentShotClockState = ShotClockState::Proceeding; }

    int64_t MyWinAmount() const;
    /// The line on the table's button in the switch bar, with colour tags.
    QString MyTableState() const;
    /// A card for people to read, such as "10 ♠"; the red suits are in colour tags.
    static QString GetCardText(const QString& code);

    QString HandID;
    /// Players and observers.
    int32_t TotalTableUser = 0;
    /// A friend table's password. Never log it.
    QString Pass;
    /// The betting round that was collected last.
    GameDefine::RoundName LastTimeRoundEnd = GameDefine::RoundName::Start;
    /// The action chosen in advance; it is withdrawn when a bet makes it stale.
    GameDefine::BookBetting BookBetting = GameDefine::BookBetting::None;
    /// The switch bar has shown this hand's win or loss.
    bool IsShowWin = false;
    bool IsShowLose = false;
    /// The last rebuy offer, to be sent back as it came; null for none.
    Json RebuyInfo;
    bool RecvTournamentNotiCancel = false;
    /// The player is out with rebuys left, so the scene offers one when it shows this table.
    bool ShowPopupInGameAddChip = false;

    Event<> OnReleaseTable;
    /// With the seconds that the hand's ending would take on screen.
    Event<double> OnEndGame;

private:
    void StoreHandID(const QString& handID) override { HandID = handID; }
    void StoreTotalTableUser(int32_t count) override { TotalTableUser = count; }
    void BeginHand() override;
    void AfterMyAction() override { BookBetting = GameDefine::BookBetting::None; }
    void AfterOpponentsAction(GameDefine::Bet bet) override;
    void FinishHand() override;
    bool IsTournamentCancelled() const override { return RecvTournamentNotiCancel; }

    double EndingSeconds() const;
    QString MyCardsText(const QStringList& cards) const;
};

using HoldemTablePtr = std::shared_ptr<HoldemTable>;

}  // namespace Corvane
