/*
 * Keeps the state of one card and plays its movements. The code, the picture and faceUp are
 * separate: a card may hold its code while its back is up, and SetFront turns that code into a
 * picture. Flights end in the caller's `done`, which lets CardManager chain a deal, a turn and a
 * move. Set and Deal clear the looks left from the card's last use.
 */
#include "screens/holdem/cards/card.h"

#include "data/settings/game_setting_info.h"
#include "engine/transform.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/table/object_pool.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using CommonDefine::Sound;

void Card::Awake() {
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(
        this, [this](CommonDefine::GameSettingType type, const QString&) {
            if (type == CommonDefine::GameSettingType::FourColorCards && faceUp) SetFront();
        });
}

void Card::Reset() {
    gray = false;
    line = false;
    shadow = false;
    magnified = false;
    flip = 0;
    setOpacity(1);
}

void Card::Set(const QString& index) {
    Debug::Log("Card Set " + index);
    Reset();
    SetIndex(index);
    SetFront();
}

void Card::Set(const QString& index, QQuickItem* parent) {
    Set(index);
    Transform::PlaceOn(this, parent);
}

void Card::SetBack() {
    mainCard = CardManager::GetCardBack();
    faceUp = false;
}

void Card::SetFront() {
    if (!IsOpen()) return SetBack();
    mainCard = CardManager::GetCardSprite(Index());
    faceUp = true;
}

Tween Card::GlideOnto(QQuickItem* parent, double duration, double delay) {
    Transform::Reparent(this, parent);
    // The scale takes the shorter of the two times, so it never outlasts the returned move, whose
    // end is the landing.
    Animate(this).Scale(CARD_SCALE_NORMAL, std::min(duration, CARD_SCALE_DURATION)).SetDelay(delay);
    Animate(this).Rotate(0, duration).SetDelay(delay);
    return Animate(this).LocalMove({}, duration).SetDelay(delay);
}

void Card::Deal(const QString& index, QQuickItem* target, double delay, bool playDealSound, Action done) {
    Reset();
    SetBack();
    // A code given here makes the card count as open while its back still shows, and a later Flip
    // finds it.
    SetIndex(index);
    setOpacity(0);
    Animate(this).Fade(1, CARD_ALPHA_DURATION).SetDelay(delay);
    const Tween move = GlideOnto(target, CARD_MOVE_DURATION, delay).OnComplete(std::move(done));
    if (playDealSound) move.OnStart([] { CommonUtil::PlaySound(Sound::CardDeal); });
}

void Card::Move(QQuickItem* targetAnchor, Action done) {
    // The target is measured once, at the start, and the card changes its parent only on landing.
    Animate(this).Move(Transform::WorldPosition(targetAnchor), CARD_MOVE_DURATION).OnComplete([=, this] {
        Transform::PlaceOn(this, targetAnchor);
        if (done) done();
    });
}

void Card::ChangeParent(QQuickItem* parent, double duration, Action done) {
    GlideOnto(parent, duration, 0).OnComplete(std::move(done));
}

void Card::Flip(bool toBack, double duration, Action done) {
    // The picture changes between the halves, when the card is edge on and the swap cannot be
    // seen.
    Animate(this).Number("flip", CARD_ROTATE_Y_90, duration).OnComplete([=, this] {
        toBack ? SetBack() : SetFront();
        Animate(this).Number("flip", 0, duration).OnComplete(done);
    });
}

void Card::Open(const QString& index, double duration, Action done) {
    SetIndex(index);
    Flip(false, duration, std::move(done));
}

void Card::Open(const QString& index, QQuickItem* target, bool myCard) {
    // An open card of another player is left alone, so a repeated call changes nothing; the
    // player's own is turned again.
    if (IsOpen() && !myCard) return;
    Debug::LogFormat("Card Open {0} {1}", myCard, index);
    gray = false;
    Open(index, CARD_ROTATE_DURATION);
    CommonUtil::PlaySound(Sound::CardOpen);
    if (!myCard && parentItem() != target) ChangeParent(target, CARD_MOVE_DURATION);
}

void Card::WinGame(bool enlarge) {
    gray = false;
    if (enlarge) setScale(CARD_ENLARGE);
    line = true;
}

void Card::Reset(bool toSmall) {
    // Only a card that WinGame has lit is touched, so the whole board can be passed through here.
    if (!line) return;
    if (toSmall) setScale(CARD_SCALE_NORMAL);
    line = false;
}

void Card::Fold(bool myCard) {
    CommonUtil::PlaySound(Sound::CardFold);
    if (myCard) return SetGray();
    // The pool gets the card only once it has landed, or it could be handed out in mid-flight.
    Move(TableLayout::Instance()->deckPos, [this] { ObjectPool::Instance()->Return(PoolType::Card, this); });
}

}  // namespace Corvane::Holdem
