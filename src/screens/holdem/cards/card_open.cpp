/*
 * Runs one manual opening of the player's two hole cards. SetCard arms the time limit and moves
 * the cards to the middle, TurnCards opens them, and the slide or squeeze view then takes their
 * place. The opening lasts as long as cards_ holds cards. Both the time limit and the views end it
 * through CompleteMove, which hands the cards back and later lets the next table in, whereas Reset
 * only tidies up and closes.
 */
#include "screens/holdem/cards/card_open.h"

#include "data/settings/game_setting_info.h"
#include "engine/transform.h"
#include "flow/game/game_manager.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/cards/card_open_modes.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane::Holdem {

using CommonDefine::CardOpenType;

namespace {

constexpr double kCompleteAfter = 10;
constexpr double kMoveNextTableAfter = 0.3;

}  // namespace

void CardOpen::Awake() {
    slide_ = findChild<CardOpenSlide*>();
    squeeze_ = findChild<CardSqueeze*>();
    SetActive(false);
    // IsActive is evaluated first, so Instance is reached only once it holds.
    HoldemTableManager::Instance().IsNowCardOpen = [] { return IsActive() && Instance()->IsNowCardOpen(); };
}

void CardOpen::SetCard(const std::vector<Card*>& handCards) {
    // Reset cancels every pending Invoke, so it has to run before the new time limit is armed.
    Reset();
    CommonUtil::HideCurrentVisiblePopup();
    Invoke("CompleteMove", kCompleteAfter, [this] { CompleteMove(); });
    isCompleteMove_ = false;
    cards_ = handCards;
    const CardOpenType type = DataPool::GameSettingInfo::Instance().CardOpenType();
    mode = ToNumber(type);
    SetActive(true);

    if (type == CardOpenType::Squeeze) ShowView(type);
    // Squeezing starts from hidden cards with its view already up, so a pace of 0 makes the move
    // and the turn below take no time.
    const double pace = type == CardOpenType::Squeeze ? 0 : 1;
    for (Card* card : cards_) {
        card->magnified = true;
        card->SetActive(type != CardOpenType::Squeeze);
    }
    cards_.at(0)->ChangeParent(leftCard, pace * GameDefine::CARD_MOVE_DURATION);
    // Both moves last equally long, so the second card's callback serves for the pair.
    cards_.at(1)->ChangeParent(rightCard, pace * GameDefine::CARD_MOVE_DURATION,
                               [this, pace] { TurnCards(pace * GameDefine::CARD_ROTATE_DURATION); });
}

void CardOpen::TurnCards(double duration) {
    const QStringList codes = HoldemDataManager::Instance().MyCard();
    cards_.at(0)->Open(codes.value(0), duration);
    cards_.at(1)->Open(codes.value(1), duration, [this] {
        // The mode is read when the turn ends, so a choice made meanwhile through SelectType
        // counts.
        ShowView(static_cast<CardOpenType>(mode()));
        for (Card* card : cards_) card->SetActive(false);
        ShowSelectType(true);
    });
}

void CardOpen::ShowView(CardOpenType type) {
    slide_->SetActive(type == CardOpenType::Slide);
    squeeze_->SetActive(type == CardOpenType::Squeeze);
}

void CardOpen::CompleteMove() {
    // The flag lets only the first call through until SetCard clears it. Omaha returns before the
    // flag is touched.
    if (HoldemDataManager::Instance().IsOmahaChannel() || std::exchange(isCompleteMove_, true)) return;
    if (cards_.empty()) return;
    Reset();
    CardManager::Instance()->CompleteCardOpenManually();
    // This has to follow Reset, whose CancelInvoke would drop it.
    Invoke("MoveNextTable", kMoveNextTableAfter, [] {
        if (!HoldemDataManager::Instance().CantMoveToTable()) GameManager::Instance().MoveNextTable();
    });
}

// The slide's position is read first, since the steps after it empty cards_ and hide the slide.
void CardOpen::Reset() {
    CancelInvoke();
    HideSelectType();
    // Its way back to the seat starts where the player left it.
    if (IsNowCardOpen() && slide_->isVisible()) Transform::SetWorldPosition(cards_.at(1), slide_->RightCardPos());
    for (Card* card : std::exchange(cards_, {})) {
        KillTweens(card);
        card->flip = 0;
        card->magnified = false;
        card->SetActive(true);
    }
    ShowView(CardOpenType::Off);
    SetActive(false);
}

void CardOpen::ShowSelectType(bool show) {
    if (showSelectType() == show) return;
    Debug::LogFormat("CardOpenSelectType Show {0}", show);
    showSelectType = show;
}

void CardOpen::SelectType(int type) {
    const auto chosen = static_cast<CardOpenType>(type);
    Debug::LogFormat("OnToggleOnCardOpenType {0}", chosen);
    mode = type;
    chosen == CardOpenType::Off ? CompleteMove() : ShowView(chosen);
    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, EnumName(chosen));
}

}  // namespace Corvane::Holdem
