/*
 * Fills a stack with pooled chips and starts their moves, with one completion for the whole group.
 * Create comes first, and the moves then work on chipList_, which runs from bottom to top.
 * MovingChip carries the number of flown chips from the flight to the step that reveals the
 * others.
 */
#include "screens/table/chips/chip_stack.h"

#include "foundation/debug.h"
#include "screens/table/chips/chip.h"
#include "screens/table/object_pool.h"

namespace Corvane {

void ChipStack::Create(GameDefine::Chips type, int count, QPointF start) {
    Create({{type, count}}, start, count);
}

void ChipStack::Create(const ChipInfo& chipInfo, QPointF start, int maxChipForMove) {
    ClearChipList();
    for (const auto& [type, count] : chipInfo) {
        // The limit holds for the whole stack, not for each denomination: counts of 3 and 4 with a
        // limit of 5 give three chips of the first and two of the second.
        for (int i = 0; i < count && ChipCount() < maxChipForMove; ++i) {
            chipList_.push_back(ObjectPool::Instance()->Get<Chip>(PoolType::Chip, this));
            chipList_.back()->Set(type, start);
        }
    }
}

void ChipStack::ClearChipList() {
    for (Chip* chip : std::exchange(chipList_, {})) chip->Clear();
    MovingChip = 0;
}

void ChipStack::Clear() {
    Debug::Log("ChipStack Clear " + objectName());
    ClearChipList();
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Return(PoolType::ChipStack, this);
}

void ChipStack::SetChipPos() {
    for (int i = 0; i < ChipCount(); ++i) chipList_[i]->SetPos(i);
}

void ChipStack::SetChipPos(double posX, bool chipMove, bool updateAmount, int movingChip, Action onDone) {
    const Action settle = [this, posX, onDone] { SetChipPos(posX, onDone); };
    // Relies on MovingChip being 0, as Create leaves it. With 8 chips and movingChip 3, chips 0 to
    // 2 fly, and the landing of chip 2 runs settle, which reveals chips 3 to 7. Without a flight,
    // settle runs at once.
    InTurn(0, chipMove ? std::min(movingChip, ChipCount()) : 0, settle, [&](int index, Action landed) {
        ++MovingChip;
        const auto fly = updateAmount ? &Chip::LocalMoveForUpdateAmount : &Chip::LocalMove;
        (chipList_[index]->*fly)(posX, index, std::move(landed));
    });
}

void ChipStack::SetChipPos(double posX, Action onDone) {
    InTurn(MovingChip, ChipCount(), onDone, [&](int index, Action shown) {
        chipList_[index]->SetPos(posX, index, index - MovingChip, std::move(shown));
    });
}

void ChipStack::MoveFadeOut(Action onDone) {
    const Action finish = [this, onDone] {
        Clear();
        if (onDone) onDone();
    };
    InTurn(0, ChipCount(), finish,
           [&](int index, Action landed) { chipList_[index]->LocalMoveFadeOut(index, std::move(landed)); });
}

void ChipStack::MoveFadeOut(QPointF target, double initAlpha, double startAlpha, Action onDone) {
    InTurn(0, ChipCount(), onDone, [&](int fromTop, Action landed) {
        // With 4 chips, steps 0 to 3 take chips 3 to 0, so the top chip has the shortest delay.
        chipList_[ChipCount() - 1 - fromTop]->MoveFadeOut(target, fromTop, initAlpha, startAlpha, std::move(landed));
    });
}

void ChipStack::InTurn(int first, int end, const Action& onDone, const std::function<void(int, Action)>& start) {
    // Delays grow with the step, so the last chip started is the last to finish and can report for
    // all. An empty range reports at once, or the caller would wait for ever.
    for (int step = first; step < end; ++step) start(step, step == end - 1 ? onDone : Action());
    if (first >= end && onDone) onDone();
}

}  // namespace Corvane
