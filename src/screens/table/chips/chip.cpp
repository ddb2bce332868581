/*
 * Places and animates one chip, either into a slot of its stack or out to a world point. The index
 * passed in sets both the slot and the delay, so chips started together set off one after another.
 * The moves that make a chip vanish share one ending, which hides it before the caller's
 * completion runs.
 */
#include "screens/table/chips/chip.h"

#include "engine/transform.h"
#include "screens/table/chips/chip_util.h"
#include "screens/table/object_pool.h"

namespace Corvane {

using namespace GameDefine;

namespace {

QPointF PlaceInStack(double posX, int index) {
    return {posX, -index * CHIP_LOCAL_Y_GAP};
}

}  // namespace

void Chip::Set(Chips type, QPointF position) {
    chipImage = ChipUtil::GetChipSprite(type, ObjectPool::Instance()->goldChips);
    SetAlpha(0);
    Transform::SetWorldPosition(this, position);
}

void Chip::SetPos(int index) {
    Transform::SetLocalPosition(this, PlaceInStack(0, index));
    SetAlpha(1);
}

void Chip::SetPos(double posX, int index, int delayIndex, Action onDone) {
    Transform::SetLocalPosition(this, PlaceInStack(posX, index));
    // A fade of zero length switches the chip to opaque when the delay ends; until then it keeps
    // its alpha, which is 0 after Set.
    Animate(this).Fade(1, 0).SetDelay(delayIndex * CHIP_ALPHA_DELAY).OnComplete(std::move(onDone));
}

void Chip::LocalMove(double posX, int index, Action onDone) {
    const double delay = index * CHIP_MOVE_DELAY;
    Animate(this).Fade(1, CHIP_FADEIN_DURATION).SetDelay(delay);
    Animate(this)
        .LocalMove(PlaceInStack(posX, index), CHIP_MOVE_DURATION)
        .SetDelay(delay)
        .OnComplete(std::move(onDone));
}

void Chip::LocalMoveForUpdateAmount(double posX, int index, Action onDone) {
    const double delay = index * CHIP_MOVE_DELAY;
    SetAlpha(1);
    const Tween fade = Animate(this).Fade(0, CHIP_FADEOUT_DURATION).SetDelay(delay + CHIP_FADEOUT_DELAY);
    Animate(this).LocalMove(PlaceInStack(posX, index), CHIP_MOVE_DURATION).SetDelay(delay).OnComplete([=] {
        // Brings the fade to its end in case it outlasts the move, so that onDone finds the chip
        // transparent.
        fade.Complete();
        if (onDone) onDone();
    });
}

void Chip::MoveFadeOut(QPointF target, int index, double initAlpha, double startAlpha, Action onDone) {
    SetAlpha(initAlpha);
    const Tween move = Animate(this).Move(target, CHIP_MOVE_DURATION).SetDelay(index * CHIP_MOVE_DELAY);
    // The chip shows initAlpha while it waits out its delay and startAlpha from the moment it sets
    // off.
    VanishOnArrival(move.OnStart([this, startAlpha] { SetAlpha(startAlpha); }), std::move(onDone));
}

void Chip::LocalMoveFadeOut(int index, Action onDone) {
    SetAlpha(1);
    const Tween move = Animate(this).LocalMove({}, CHIP_MOVE_DURATION).SetDelay(index * CHIP_MOVE_DELAY);
    VanishOnArrival(move, std::move(onDone));
}

void Chip::VanishOnArrival(const Tween& move, Action onDone) {
    move.OnComplete([this, onDone = std::move(onDone)] {
        SetAlpha(0);
        if (onDone) onDone();
    });
}

void Chip::Clear() {
    // The pool is looked up anew and may be null, in which case the chip stays where it is.
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Return(PoolType::Chip, this);
}

}  // namespace Corvane
