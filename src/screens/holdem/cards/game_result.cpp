/*
 * Shows the winning seat's hand rank in capitals when a hand ends, and InitGame clears and hides
 * it.
 */
#include "screens/holdem/cards/game_result.h"

#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

void GameResult::InitGame() {
    Reset();
    SetActive(false);
}

void GameResult::EndGame(GameDefine::SeatNum winnerSeat) {
    handResult = HoldemDataManager::Instance().PlayerInfos.At(winnerSeat)->HandRank.toUpper();
    SetActive(true);
}

}  // namespace Corvane::Holdem
