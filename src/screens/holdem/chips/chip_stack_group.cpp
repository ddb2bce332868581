/*
 * Builds a pile of chips for an amount, lets its stacks settle one after another, and later sends
 * the chips off to other anchors. Create splits the amount into chips and starts PlaceStack, which
 * goes on from each stack's completion until the label and the callback are due. MoveFadeOut and
 * SplitMove drop the standing stacks and launch new ones through Fly. Clear hands the group back
 * to the pool once the last flight has landed.
 */
#include "screens/holdem/chips/chip_stack_group.h"

#include "data/settings/game_setting_info.h"
#include "engine/transform.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/holdem/seats/seat_manager.h"
#include "screens/table/chips/chip_stack.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using CommonDefine::Sound;

void ChipStackGroup::Awake() {
    // A pile still on its way has an empty label, and a settings change must not fill it early.
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(this, [this] {
        if (!amountText().isEmpty()) SetAmountText();
    });
}

void ChipStackGroup::Create(int64_t amount, Arrival arrival, QPointF start, Action callback) {
    ClearChipStacks();
    amount_ = amount;
    chipInfo_ = ChipUtil::CreateChipInfo(amount, true, MAX_CHIP);
    // An amount that yields no chips ends here: no sound, no label and no callback.
    if (chipInfo_.empty()) return Debug::LogErrorFormat("SetChipStackPos {0}", chipStacks_.size());
    for (const auto& [type, count] : chipInfo_) AddStack(this)->Create(type, static_cast<int>(count), start);

    if (arrival != Arrival::InPlace) {
        const bool single = chipInfo_.size() == 1 && chipInfo_.front().second == 1;
        CommonUtil::PlaySound(arrival == Arrival::AllIn ? Sound::Allin : single ? Sound::OneChip : Sound::ManyChips);
    }
    PlaceStack(0, MAX_CHIP_MOVE_HOLDEM, arrival, callback);
}

void ChipStackGroup::Merge(bool allIn, int64_t amount, QPointF start, Action callback) {
    merging_ = true;
    Create(amount, allIn ? Arrival::AllIn : Arrival::Flying, start, [=, this] {
        Clear();
        callback();
    });
}

ChipStack* ChipStackGroup::AddStack(QQuickItem* parent) {
    return chipStacks_.emplace_back(ObjectPool::Instance()->Get<ChipStack>(PoolType::ChipStack, parent));
}

void ChipStackGroup::PlaceStack(size_t index, int movingChip, Arrival arrival, const Action& callback) {
    // The label waits for the last stack. A merging pile gets none, as it is about to be cleared.
    if (index == chipStacks_.size()) {
        if (!merging_) SetAmountText();
        if (callback) callback();
        return;
    }
    ChipStack* stack = chipStacks_[index];
    const double posX = chipStacks_.size() == 1 ? 0 : CHIPSTACK_POS_X + index * CHIPSTACK_X_GAP;
    // The stacks share one budget of moving chips: each takes its MovingChip out of it, and the
    // next gets the rest.
    stack->SetChipPos(posX, arrival != Arrival::InPlace, merging_, movingChip,
                      [=, this] { PlaceStack(index + 1, movingChip - stack->MovingChip, arrival, callback); });
}

void ChipStackGroup::SetAmountText() {
    amountText = TableAmountText(amount_);
}

void ChipStackGroup::UpdateAmount(int64_t amount) {
    if (amount == amount_) return;
    Create(amount);
    // The new figure takes the place of the old one without a blink.
    if (!chipInfo_.empty()) SetAmountText();
}

void ChipStackGroup::ClearChipStacks() {
    for (ChipStack* stack : std::exchange(chipStacks_, {})) stack->Clear();
    amountText = QString();
}

void ChipStackGroup::Clear() {
    ClearChipStacks();
    chipInfo_.clear();
    merging_ = false;
    amountSide = 0;
    caption = QString();
    // Comes after the resets, because the pool may hand this object out again with whatever state
    // it still holds.
    ObjectPool::Instance()->Return(PoolType::ChipStackGroup, this);
}

void ChipStackGroup::Fly(const ChipInfo& chips, QQuickItem* target, Action landed) {
    ChipStack* stack = AddStack(target);
    stack->Create(chips, Transform::WorldPosition(this), MAX_CHIP_MOVE_HOLDEM);
    stack->MoveFadeOut([=, this] {
        // The landed stack leaves the list first, as landed() may run Clear, which would otherwise
        // clear it again.
        std::erase(chipStacks_, stack);
        landed();
    });
}

void ChipStackGroup::MoveFadeOut(QQuickItem* target, Action callback) {
    // This leaves chipInfo_ filled, so the same chips can be launched on the next line.
    ClearChipStacks();
    Fly(chipInfo_, target, [=, this] {
        Clear();
        if (callback) callback();
    });
}

void ChipStackGroup::SplitMove(QQuickItem* pot, const TimeRoundEndPlayerInfo& info, Action callback) {
    ClearChipStacks();
    // Both flights must count on the same number, hence the shared pointer: the first landing
    // takes it from 2 to 1 and stops, the second reaches 0 and clears the pile.
    const auto flying = std::make_shared<int>(2);
    const Action landed = [=, this] {
        if (--*flying > 0) return;
        Clear();
        if (callback) callback();
    };
    const Action returnChips = OnThisTable([info] { SeatManager::Instance()->ReturnChips(info.SeatNum, info.Chips); });

    Fly(ChipUtil::CreateChipInfo(info.BetAmount, true, 0), pot, landed);
    Fly(ChipUtil::CreateChipInfo(info.OverChips, true, 0), SeatManager::Instance()->GetSeatTransform(info.SeatNum),
        [=] {
            // The seat has its chips back before landed() can run the caller's callback.
            returnChips();
            landed();
        });
}

void ChipStackGroup::Move(QQuickItem* target) {
    Transform::Reparent(this, target);
    Animate(this).LocalMove({}, CHIP_MOVE_DURATION);
}

}  // namespace Corvane::Holdem
