#include "flow/game/game_manager.h"
#include "tables/baccarat/baccarat_data_manager.h"

namespace Corvane {

bool GameManager::HasBaccaratTable() {
    return BaccaratDataManager::Instance().SetTableInfoCompleted;
}

void GameManager::ClearBaccaratTable() {
    BaccaratDataManager::Instance().Clear();
}

void GameManager::OnNotiGameForBaccarat(NetEvent::GTOC gtoc, const Json& pack) {
    // There is one Baccarat table at a time, so the event's table id does not matter.
    if (!CountMembers(gtoc, pack)) BaccaratDataManager::Instance().Apply(gtoc, pack);
}

}  // namespace Corvane
