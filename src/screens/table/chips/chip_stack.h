#pragma once

#include "engine/component.h"
#include "screens/table/chips/chip_util.h"

namespace Corvane {

class Chip;

/// One pooled column of chips. It knows how chips move; the games decide when.
class ChipStack : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Both leave the chips transparent at the world position `start`.
    void Create(GameDefine::Chips type, int count, QPointF start);
    void Create(const ChipInfo& chipInfo, QPointF start, int maxChipForMove);

    void ClearChipList();
    /// The stack goes back to the pool with its chips.
    void Clear();

    /// Every chip in its place at once.
    void SetChipPos();
    /// With `chipMove` the lowest `movingChip` chips fly in; then the others appear.
    void SetChipPos(double posX, bool chipMove, bool updateAmount, int movingChip, Action onDone);
    /// The chips that have not flown appear in their places, one after another.
    void SetChipPos(double posX, Action onDone);

    /// The chips fly to the stack's own origin, and the stack is cleared.
    void MoveFadeOut(Action onDone);
    /// The chips fly to a world position, top first. The stack is not cleared.
    void MoveFadeOut(QPointF target, double initAlpha, double startAlpha, Action onDone);

    int ChipCount() const { return static_cast<int>(chipList_.size()); }

    /// How many chips are flying or have flown in the current move.
    int MovingChip = 0;

private:
    /// Calls `start(step, completion)` for each step from `first` to below `end`; the last carries `onDone`.
    static void InTurn(int first, int end, const Action& onDone, const std::function<void(int, Action)>& start);

    std::vector<Chip*> chipList_;
};

}  // namespace Corvane
