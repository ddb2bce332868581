/*
 * Plays the river reveal as one routine: the component grows, the face creeps out from behind the
 * back, tilts, straightens, and the card then moves to its place on the board. Play always starts
 * from Reset, which stops the tweens and restores the parts the routine moves.
 */
#include "screens/holdem/cards/river_card_ani.h"

#include "engine/transform.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/cards/card_manager.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;

namespace {

// Where the face creeps out from behind the cover: up and to the right, and y points down.
constexpr QPointF kFrontOut{50, -52};

}  // namespace

void RiverCardAni::Reset() {
    KillTweens(std::exchange(riverCard_, nullptr));
    KillTweens(this);
    masked = false;
    setScale(CARD_SCALE_SMALL);
    for (QQuickItem* part : {back(), front()}) {
        KillTweens(part);
        part->setPosition({});
        part->setRotation(0);
    }
    front()->setVisible(false);
    SetActive(false);
}

void RiverCardAni::Play(Card* card, QQuickItem* riverCardPos, Action completeCallback) {
    // Reset lets go of riverCard_, so it must come before the new card is stored.
    Reset();
    riverCard_ = card;
    card->Set(HoldemDataManager::Instance().RiverCard(), cardPos);
    card->magnified = true;
    backPicture = CardManager::GetCardBack();
    SetActive(true);
    StartRoutine(Reveal(riverCardPos, std::move(completeCallback)));
}

Routine RiverCardAni::Reveal(QQuickItem* riverCardPos, Action completeCallback) {
    co_await Animate(this).Scale(CARD_SCALE_RIVERCARD, 0.3);

    masked = true;
    front()->setVisible(true);
    riverCard_->shadow = true;
    Animate(back).Number("x", 20, 10).SetSpeedBased();
    // With SetSpeedBased the last number is a speed. The face covers about 72 units at 25 per
    // second, nearly 2.9 seconds, and outlasts the back's 20 units at 10.
    co_await Animate(front).LocalMove(Transform::LocalPosition(front()) + kFrontOut, 25).SetSpeedBased();

    Animate(back).Number("x", 40, 0.5);
    co_await Animate(front).Rotate(-22, 0.45);

    // The back's 0.5 second tween outlives the 0.45 second wait and would compete with the next
    // one for x.
    KillTweens(back);
    Animate(back).Number("x", 100, 0.5);
    Animate(front).Rotate(0, 0.2);
    co_await Seconds(0.08);
    riverCard_->shadow = false;
    co_await Animate(front).Number("x", 0, 0.2);

    CommonUtil::PlaySound(CommonDefine::Sound::CommunityCardOpen);
    CommonUtil::PlaySound(CommonDefine::Sound::CardDeal);
    riverCard_->ChangeParent(riverCardPos, CARD_MOVE_DURATION, [=, this] {
        // The card is released and the reveal hidden before the callback, so the callback can
        // start another Play without it being undone.
        std::exchange(riverCard_, nullptr)->magnified = false;
        SetActive(false);
        completeCallback();
    });
}

}  // namespace Corvane::Holdem
