/*
 * Starts the table's managers and redraws them. A routine waits until the table info is complete
 * and the game scene is active, then subscribes the managers once and rebuilds; later rebuilds
 * come from the model's event.
 */
#include "screens/holdem/felt/felt.h"

#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/chips/chip_manager.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/seat_manager.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane::Holdem {

std::array<FeltView*, 3> Felt::Views() {
    return {ChipManager::Instance(), SeatManager::Instance(), CardManager::Instance()};
}

void Felt::Start() {
    StartRoutine(WaitForTable());
}

Routine Felt::WaitForTable() {
    HoldemDataManager& model = HoldemDataManager::Instance();
    co_await Until([&] { return model.SetTableInfoCompleted && TableFocus::Current().IsActiveGameMain(); });
    for (FeltView* view : Views()) view->Subscribe();
    model.OnSetTableInfoCompleted.Add(this, &Felt::Rebuild);
    // The table info that ended the wait was completed before this listener was added, so the
    // first rebuild is called directly.
    Rebuild();
}

void Felt::Rebuild() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    ObjectPool::Instance()->goldChips = model.IsFreeChannel();
    TableLayout::Instance()->Arrange(model.MaxPlayer, GameDefine::MAX_HAND_CARD());
    for (FeltView* view : Views()) view->OnSetTableInfoCompleted();
    ChipManager::Instance()->EndGame();
}

}  // namespace Corvane::Holdem
