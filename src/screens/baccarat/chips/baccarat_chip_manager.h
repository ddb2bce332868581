#pragma once

#include <map>

#include "engine/component.h"
#include "foundation/ordered_map.h"
#include "tables/baccarat/side.h"

namespace Corvane::Baccarat {

class BaccaratChipStack;

/// The chips on the table: bets fly in and pile up, or fly back; after the result the house takes the lost piles, a
/// tie's stakes go home, and the winnings join their piles and follow them.
class ChipManager : public Corvane::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaccaratChipManager)

protected:
    void Start() override;

private:
    using Pile = BaccaratChipStack;

    void OnBetting(SeatNum seat, BetType type, int64_t betChip);
    void OnResetBet(SeatNum seat);
    void OnRemovePlayer(SeatNum seat);
    void CancelFlights(SeatNum seat);
    Routine ReturnBets(std::vector<Pile*> piles, SeatNum seat);

    void OnChangeGameState(GameDefine::GameState state);
    Routine TakeNGiveChip();
    void TakeLoseChip();
    void ReturnTieChip();
    void GiveWinChip();
    void PayOut(SeatNum seat, BetType type, int64_t won);
    /// The pile leaves the table's books and flies off; the settlement waits for it.
    void SendAway(SeatNum seat, BetType type, QQuickItem* target, Action onArrived = {});

    /// The piles that lie on the table.
    std::map<SeatNum, OrderedMap<BetType, Pile*>> betChipStacks_;
    /// The bets that are still on their way there.
    std::vector<Pile*> flyingBets_;
    int leavingPiles_ = 0;
    TaskHandle settling_;
};

}  // namespace Corvane::Baccarat
