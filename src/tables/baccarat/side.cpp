/*
 * Describes the Player and the Banker as data and works out the point of their cards. The table's
 * model runs the same code for both and finds the side by comparing an event with the codes held
 * here.
 */
#include "tables/baccarat/side.h"

#include "rules/game_util.h"

namespace Corvane::Baccarat {

using enum NetEvent::GTOC;

// OpenEvents and OpenRounds share one index, the card's position from 0 to 2, so their entries
// must stay in the same order. Name also forms the server's keys.
Side Side::MakePlayer() {
    return {.Name = "Player",
            .MainBet = BetType::main_player,
            .PairBet = BetType::side_pair_player,
            .FirstCard = CardIdx::player_1,
            .OpenEvents = {BCR_CARD_OPEN_PLAYER_1, BCR_CARD_OPEN_PLAYER_2, BCR_CARD_OPEN_PLAYER_3},
            .OpenRounds = {Round::CARD_OPEN_PLAYER_1, Round::CARD_OPEN_PLAYER_2, Round::CARD_OPEN_PLAYER_3},
            .PairEvent = BCR_PLAYER_PAIR_EVENT,
            .PairPhase = GameDefine::GameState::BCR_PlayerPair};
}

Side Side::MakeBanker() {
    return {.Name = "Banker",
            .MainBet = BetType::main_banker,
            .PairBet = BetType::side_pair_banker,
            .FirstCard = CardIdx::banker_1,
            .OpenEvents = {BCR_CARD_OPEN_BANKER_1, BCR_CARD_OPEN_BANKER_2, BCR_CARD_OPEN_BANKER_3},
            .OpenRounds = {Round::CARD_OPEN_BANKER_1, Round::CARD_OPEN_BANKER_2, Round::CARD_OPEN_BANKER_3},
            .PairEvent = BCR_BANKER_PAIR_EVENT,
            .PairPhase = GameDefine::GameState::BCR_BankerPair};
}

int Side::PointOf(int count) const {
    int sum = 0;
    for (const QString& code : Cards.mid(0, count)) {
        // Tens and court cards are worth nothing.
        sum += std::clamp(GameUtil::ConvertCardIndexToNumber(code.toStdString()), 0, 10);
    }
    // A 7 and an 8 make 15, so 5; a ten and a 9 make 19, so 9.
    return sum % 10;
}

}  // namespace Corvane::Baccarat
