#include "flow/game/game_manager.h"

namespace Corvane {

bool GameManager::HasBaccaratTable() {
    return false;
}

void GameManager::ClearBaccaratTable() {}

void GameManager::OnNotiGameForBaccarat(NetEvent::GTOC gtoc, const Json& pack) {
    // There is one Baccarat table at a time, so the event's table id does not matter.
    CountMembers(gtoc, pack);
}

}  // namespace Corvane
