/*
 * Moves, turns and uncovers one card by tweening its properties. Open sets the resting state, back
 * or face, and both Set, for a card fresh from the pool, and Flip, at its turning point, go
 * through it. Most motions hand their tween to the caller, who can wait for it or chain to it.
 * ForceMove and Discard first kill whatever tween is still running on the card, so they can cut in
 * at any moment.
 */
#include "screens/baccarat/cards/baccarat_card.h"

#include "engine/transform.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "rules/game_define.h"
#include "rules/game_util.h"
#include "screens/table/object_pool.h"

namespace Corvane::Baccarat {
namespace {

using namespace GameDefine;
using CommonDefine::Sound;

constexpr double kHalfFlip = 0.2;
/// The back's last, quick step.
constexpr double kSnap = 0.1;
// The units of the back's slide.
constexpr double kDown = 30;
constexpr double kRight = 68;

}  // namespace

QString Card::GetCardSprite(const QString& code, bool onlyPattern) {
    return GameCommon::CardPicture(onlyPattern ? "CardP_" : "CardNP_", code);
}

void Card::SetIndex(const QString& index) {
    GameCommon::Card::SetIndex(index);
    mainCard = GetCardSprite(index, false);
    CardNum = GameUtil::ConvertCardIndexToNumber(index.toStdString());
    Debug::LogFormat("{0} {1}", index, CardNum);
}

// Undoes what an earlier use left behind, such as the face that Discard faded to 0. Discard also
// shrinks the card to nothing, and size and angle are not restored here: a ForceMove or another
// move onto a spot has to follow.
void Card::Set(const QString& code, bool showBack) {
    setOpacity(1);
    faceAlpha = 1;
    setZ(SORTING_ORDER_NORMAL);
    flip = 0;
    lineEffect = false;
    backCard = GameCommon::CardBackName();
    Open(showBack);
    SetIndex(code);
}

void Card::Open(bool showBack) {
    cover = QString();
    backX = backY = 0;
    backAlpha = showBack ? 1 : 0;
    showsFront = !showBack;
}

Tween Card::Align(QQuickItem* spot) {
    return Animate(this)
        .Sequence()
        .Append(Animate(this).Rotate(spot->rotation(), CARD_ROTATE_DURATION))
        .Join(Animate(this).Scale(spot->scale(), CARD_SCALE_DURATION));
}

Tween Card::Deal(QQuickItem* spot, std::vector<QPointF> wayPoints, bool isMainDeal) {
    setZ(SORTING_ORDER_LOW);
    wayPoints.push_back(Transform::WorldPosition(spot));
    // The turning tween is made only when the path reports its first point, yet the completion
    // handler needs it too, so both callbacks share this holder, which outlives the call.
    const auto aligning = std::make_shared<Tween>();
    const auto onWayPoint = [this, spot, aligning](int index) {
        if (index != 0) return;
        setZ(SORTING_ORDER_HIGH);
        *aligning = Align(spot);
    };
    return Animate(this)
        .Path(std::move(wayPoints), BACCARAT_CARD_MOVE_DURATION, onWayPoint)
        .SetEase(Ease::InExpo)
        .OnStart([] { CommonUtil::PlaySound(Sound::BaccaratCardDeal); })
        .OnComplete([this, isMainDeal, aligning] {
            if (isMainDeal) return;
            aligning->Complete();
            setZ(SORTING_ORDER_NORMAL);
        });
}

Tween Card::Move(QQuickItem* spot, int sortingOrder) {
    // The card may rise at once but sinks only on landing. Coming from the squeeze layer at 50 to
    // the normal layer at 10, it flies at 50 and gets 10 at the end.
    setZ(std::max<double>(z(), sortingOrder));
    const Tween aligning = Align(spot).SetDelay(BACCARAT_CARD_ETC_DELAY);
    return Animate(this)
        .Move(Transform::WorldPosition(spot), CARD_MOVE_DURATION)
        .SetEase(Ease::InExpo)
        .OnComplete([this, aligning, sortingOrder] {
            // The turn started later than the flight, so it is pushed to its end here and the card
            // rests exactly as the spot does.
            aligning.Complete();
            setZ(sortingOrder);
        });
}

void Card::ForceMove(QQuickItem* spot, bool open, int sortingOrder) {
    KillTweens(this);
    // A flip that was killed half-way would otherwise leave the card standing at an angle.
    flip = 0;
    // Without `open` the card keeps whichever side it shows; it is not turned face down.
    if (open) Open(false);
    setRotation(spot->rotation());
    setScale(spot->scale());
    setZ(sortingOrder);
    Transform::SetWorldPosition(this, Transform::WorldPosition(spot));
}

// The sides are swapped at 90 degrees, when the card is seen edge-on, and the angle then runs back
// to 0 instead of on to 180, so the new side is not mirrored.
Tween Card::Flip(bool toBack, bool playSound) {
    if (playSound) CommonUtil::PlaySound(Sound::CardOpen);
    return Animate(this)
        .Sequence()
        .Append(Animate(this).Number("flip", CARD_ROTATE_Y_90, kHalfFlip))
        .AppendCallback([this, toBack] { Open(toBack); })
        .Append(Animate(this).Number("flip", 0, kHalfFlip));
}

Tween Card::AutoSqueeze() {
    Debug::LogFormat("CardManager OpenCardbyAutoSqueeze {0}", CardNum);
    cover = GetCardSprite(Index(), true);
    showsFront = true;

    const Tween steps = Animate(this).Sequence();
    const auto down = [&](double units, double seconds) {
        return Animate(this).Number("backY", units * kDown, seconds);
    };
    const auto right = [&](double units, double seconds) {
        return Animate(this).Number("backX", units * kRight, seconds);
    };
    // Only the 2 and the 3 wait for the fade; the others set off for home during it.
    const auto fade = [this] { BackCardFadeOut(); };
    if (CardNum == 1) {
        return steps.Append(down(2.4, 2.5)).AppendCallback(fade).Append(down(5.4, kSnap).SetEase(Ease::OutBack));
    }
    if (CardNum <= 3) return steps.Append(down(3, 3)).Append(down(6, kSnap)).Join(BackCardFadeOut());
    if (CardNum > 10) return steps.Append(down(1, 2.5)).AppendCallback(fade).Append(down(4, kSnap));
    steps.Append(down(1, 1.6)).Append(right(1, 2));
    return steps.AppendCallback(fade).Append(right(2, kSnap).SetEase(Ease::OutExpo));
}

Tween Card::BackCardFadeOut() {
    // The cover goes when the fade starts, not when the tween is built. The 2 and the 3 build it
    // in advance, and their rank would show from the first moment otherwise.
    return Animate(this).Number("backAlpha", 0, BACCARAT_CARD_OPEN_ALPHA_DURATION).OnStart([this] {
        CommonUtil::PlaySound(Sound::CardOpen);
        cover = QString();
    });
}

void Card::Discard(QQuickItem* spot) {
    KillTweens(this);
    lineEffect = false;
    Flip(true, false)
        .AppendCallback([this] { setZ(SORTING_ORDER_LOW); })
        .Append(Animate(this).Move(Transform::WorldPosition(spot), CARD_MOVE_DURATION))
        .Join(Animate(this).Rotate(spot->rotation(), CARD_ROTATE_DURATION))
        .Join(Animate(this).Scale(0, CARD_SCALE_DURATION))
        .Join(Animate(this).Number("faceAlpha", 0, CARD_ALPHA_DURATION))
        .OnComplete([this] { ObjectPool::Instance()->Return(PoolType::Card, this); });
}

}  // namespace Corvane::Baccarat
