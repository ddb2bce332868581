/*
 * Turns pointer gestures into the opening of the cards, by sliding or by squeezing. Enabling a
 * view loads the pictures through Begin and puts the gesture back to its start. Press stores the
 * pointer, Drag works with the travel since the last stored position, and Release, which Drag also
 * calls once the card is far enough, plays the rest as an animation. TakeOverCompletion stops the
 * time limit at that point, and the animation's end calls CardOpen's CompleteMove.
 */
#include "screens/holdem/cards/card_open_modes.h"

#include "data/player/my_info.h"
#include "engine/transform.h"
#include "foundation/debug.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "rules/game_util.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/cards/card_open.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {
namespace {

constexpr int kShowLimit = 10;
constexpr double kFrameSeconds = ToSeconds(FrameLoop::kFrameTime);

/// How far the pointer travels before the slide's axis is chosen.
constexpr double kAxisLimit = 20;
// A factor on the pointer's travel per Drag call, not a distance. With a frame of 1/60 s it would
// be 45 / 60 = 0.75, so the card would trail the pointer.
constexpr double kSlideSpeed = 45 * kFrameSeconds;
constexpr double kSlideOutSeconds = 0.2;
constexpr QPointF kEndX{260, 0};
constexpr QPointF kEndY{0, 300};

constexpr double kSqueezePower = 0.1 * kFrameSeconds;
constexpr double kSqueezeSeconds = 0.7;

QString PointText(QPointF point) {
    return Format("({0}, {1})", point.x(), point.y());
}

}  // namespace

void CardOpenMode::Begin(const QString& hintCounter) {
    const QStringList codes = HoldemDataManager::Instance().MyCard();
    // With fewer than two codes the faces keep their former values.
    if (codes.size() >= 2) {
        leftFace = CardManager::GetCardSprite(codes[0]);
        rightFace = CardManager::GetCardSprite(codes[1]);
    }
    backPicture = CardManager::GetCardBack();

    const QString key = CommonUtil::GetPlayerPrefsKey(hintCounter);
    const int shown = Preferences::Instance().GetInt(key);
    // Stored counts 0 to 9 show the arrow, and the tenth showing stores 10, which ends it for
    // good.
    showArrow = shown < kShowLimit;
    if (showArrow) Preferences::Instance().SetInt(key, shown + 1);
}

void CardOpenMode::Touch() {
    showArrow = false;
    CardOpen::Instance()->HideSelectType();
}

// A caller that gets true must see to it that CompleteMove is called, because the timer that would
// have done so is gone.
bool CardOpenMode::TakeOverCompletion() {
    if (CardOpen::Instance()->IsCompleteMove()) return false;
    CardOpen::Instance()->CancelInvoke();
    return true;
}

void CardOpenSlide::Start() {
    const Device& device = Device::Instance();
    Debug::LogFormat("CardDrag Coll Offset {0} SafeArea: {1}", PointText(Transform::WorldPosition(this)),
                     PointText({device.topInset, device.bottomInset}));
}

void CardOpenSlide::OnEnable() {
    Begin("ShowArrow_Slide");
    Transform::SetLocalPosition(card, {});
    mousePos_.reset();
}

QPointF CardOpenSlide::RightCardPos() const {
    return Transform::WorldPosition(card);
}

void CardOpenSlide::Press(QPointF pointer) {
    mousePos_ = pointer;
    selectDir_ = false;
    CardOpen::Instance()->HideSelectType();
}

void CardOpenSlide::Drag(QPointF pointer) {
    if (!mousePos_) return;
    // The hint has done its work once the card moves, not while a finger only rests on it.
    showArrow = false;
    const QPointF travel = pointer - *mousePos_;
    if (!selectDir_) {
        if (std::abs(travel.x()) <= kAxisLimit && std::abs(travel.y()) <= kAxisLimit) return;
        // A travel of (25, 10) passes the limit and picks the x axis; a tie does too. This call
        // moves nothing and restarts the measuring here, so the card doesn't jump by the distance
        // spent on choosing.
        moveX_ = std::abs(travel.x()) >= std::abs(travel.y());
        selectDir_ = true;
        mousePos_ = pointer;
        return;
    }
    const QPointF step = moveX_ ? QPointF(travel.x(), 0) : QPointF(0, travel.y());
    const QPointF position = Transform::LocalPosition(card) + step * kSlideSpeed;
    Transform::SetLocalPosition(card, position);
    mousePos_ = pointer;
    // Clear of the card beneath, it has nothing left to hide.
    if (std::abs(position.x()) > card()->width() || std::abs(position.y()) > card()->height()) Release(pointer);
}

void CardOpenSlide::Release(QPointF pointer) {
    Debug::LogFormat("CardDrag OnMouseUp {0}", PointText(pointer));
    Debug::LogFormat("CompleteMove {0}", mousePos_.has_value());
    // The position is cleared first, so the real release after an automatic one ends here. A press
    // without any drag passes and opens the cards as well.
    if (!std::exchange(mousePos_, std::nullopt) || !TakeOverCompletion()) return;
    Animate(card).LocalMove(moveX_ ? kEndX : kEndY, kSlideOutSeconds).OnComplete([] {
        CardOpen::Instance()->CompleteMove();
    });
}

void CardSqueeze::OnEnable() {
    Begin("ShowArrow_Squeeze");
    for (const QString& code : HoldemDataManager::Instance().MyCard().mid(0, 2)) {
        // Such a card shows its back, as it has no face.
        if (!GameUtil::IsCardCode(code.toUpper().toStdString())) {
            Debug::Log("front is null");
            continue;
        }
        Debug::Log("CardSqueeze Front Name : " + CardManager::GetCardSprite(code));
    }
    // The running animation has to stop before frame is set, or it would go on writing to it.
    KillTweens(this);
    frame = 0;
    mousePos_.reset();
}

void CardSqueeze::Press(QPointF pointer) {
    Debug::LogFormat("OnMouseDown {0}", finishing_.IsRunning());
    // A new grip during the final peel would fight the animation over frame.
    if (finishing_.IsRunning()) return;
    mousePos_ = pointer;
    Touch();
}

void CardSqueeze::Drag(QPointF pointer) {
    if (!mousePos_) return;
    // The y axis points down, so moving the pointer up raises frame. With a frame of 1/60 s, a
    // full peel would take 600 units of travel.
    frame = std::clamp(frame + (mousePos_->y() - pointer.y()) * kSqueezePower, 0.0, 1.0);
    mousePos_ = pointer;
    if (frame >= 1) Release(pointer);
}

void CardSqueeze::Release(QPointF /*pointer*/) {
    Debug::Log("OnMouseUp");
    if (std::exchange(mousePos_, std::nullopt) && TakeOverCompletion()) finishing_ = StartRoutine(Finish());
}

Routine CardSqueeze::Finish() {
    // Only the rest of the way is timed: from frame 0.4 the peel takes 0.6 * 0.7 = 0.42 seconds.
    co_await Animate(this).Number("frame", 1, (1 - frame) * kSqueezeSeconds);
    Debug::Log("AniEnd");
    co_await Seconds(0.1);
    CardOpen::Instance()->CompleteMove();
}

}  // namespace Corvane::Holdem
