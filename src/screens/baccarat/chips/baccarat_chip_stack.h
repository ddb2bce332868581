#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {
class ChipStack;
}

namespace Corvane::Baccarat {

/// One pooled pile with its owner and amount. Clearing it ends its flight, whose completion then never runs.
class BaccaratChipStack : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// Empty while the pile flies.
    CORVANE_PROPERTY(QString, label)
    CORVANE_PROPERTY(bool, isMine)

public:
    /// The money text up to $9,999.99, then whole dollars in groups of four digits: "$1.2万", "$2.5億".
    static QString AmountText(int64_t amount);
    /// An empty pile on a spot.
    static BaccaratChipStack* Create(GameDefine::SeatNum chipOwner, QQuickItem* spot);

    /// Chips for the amount fly in from `start` and vanish on arrival.
    void Move(int64_t amount, QQuickItem* start, Action onArrived);
    /// Piles up the amount: at once, or chip by chip when there is an `onShown`.
    void UpdateAmount(int64_t amount, Action onShown = {});
    /// The pile flies away and is cleared.
    void FlyTo(QQuickItem* target, Action onArrived);
    void Clear();

    GameDefine::SeatNum ChipOwner{};
    int64_t Amount = 0;

private:
    void CreateChipStack(QQuickItem* start);
    void PlaySound() const;

    ChipStack* chipStack_ = nullptr;
};

}  // namespace Corvane::Baccarat
