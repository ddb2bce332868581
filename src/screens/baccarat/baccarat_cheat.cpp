/*
 * Gives each tapped rank a random suit and adds it to one of two lists. ShowCards works out whose
 * turn is next from the sizes of the lists, so it must follow each change to them.
 */
#include "screens/baccarat/baccarat_cheat.h"

#include "engine/random.h"
#include "protocol/messages/game.h"
#include "rules/game_util.h"

namespace Corvane::Baccarat {

void BaccaratCheat::OnClickNumberBtn(const QString& rank) {
    const auto& suits = GameUtil::kSuitLetters;
    const char suit = suits.at(Random::Range(0, static_cast<int>(suits.size())));
    (inputPlayer ? playerCard_ : bankerCard_).append(rank + suit);
    ShowCards();
}

void BaccaratCheat::OnClickReset() {
    playerCard_.clear();
    bankerCard_.clear();
    ShowCards();
}

void BaccaratCheat::OnClickSendButton() {
    GAME::BACCARAT::Cheat::Instance().Send(playerCard_, bankerCard_);
    OnClickReset();
    SetActive(false);
}

void BaccaratCheat::ShowCards() {
    playerData = playerCard_.join(' ');
    bankerData = bankerCard_.join(' ');
    // Equal sizes mean the player's turn: 0 and 0, or 1 and 1. After 1 and 0 the banker is next.
    inputPlayer = playerCard_.size() == bankerCard_.size();
    hasCards = !playerCard_.isEmpty();
}

}  // namespace Corvane::Baccarat
