/*
 * Keeps one panel of the bottom bar visible according to the player's play state, and handles the
 * buttons of the panels for being away and for the end of a hand. RoundEnd sets its flags whenever
 * it is enabled, and each of its buttons uses up its own flag.
 */
#include "screens/holdem/controls/bottom_buttons.h"

#include "engine/format.h"
#include "protocol/messages/game.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/controls/book_betting.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {

using GameDefine::GameState;
using GameDefine::RoundName;

void BottomButtons::Start() {
    const auto followModel = [this] { OnChangePlayState(Model().MyPlayState()); };
    Model().OnChangePlayState.Add(this, &BottomButtons::OnChangePlayState);
    Model().OnSetTableInfoCompleted.Add(this, followModel);
    // The listeners hear only later changes, so the present state is applied once by hand.
    followModel();
}

void BottomButtons::OnChangePlayState(GameDefine::PlayState state) {
    // A state without an entry gives null here, which hides the old panel and shows no other.
    auto* panel = buttons().value(EnumName(state)).value<QQuickItem*>();
    // This state is announced again at every turn, and hiding its panel would lose a tap that is under way.
    if (auto* book = qobject_cast<BookBetting*>(panel); book && book == shown_) return book->Open();

    if (QQuickItem* before = std::exchange(shown_, panel)) before->setVisible(false);
    if (panel) panel->setVisible(true);
}

void BottomButtons::OnClickBack() {
    GAME::HOLDEM::ResoveEmptyGame::Instance().Send(Model().TID, false);
}

void RoundEnd::OnEnable() {
    canOpenCards = true;
    canViewBoard = true;
    // After the flop or the turn the board still lacks cards; a hand that ended in another round
    // sets this to false.
    hasUnseenBoard = Model().CurrentRound() == RoundName::Flop || Model().CurrentRound() == RoundName::Turn;
}

void RoundEnd::OnClickCardOpen() {
    canOpenCards = false;
    const GameState state = Model().GameState();
    // Both ends are excluded, and the test relies on the order of GameState's values. The button
    // is used up even if nothing is sent.
    if (state > GameState::CardOpen && state < GameState::InitGame)
        GAME::HOLDEM::CardOpen::Instance().Send(Model().TID);
}

void RoundEnd::OnClickViewCommunityCards() {
    canViewBoard = false;
    CardManager::Instance()->ViewCommuinityCards();
}

}  // namespace Corvane::Holdem
