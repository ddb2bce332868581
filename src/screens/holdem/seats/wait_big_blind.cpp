#include "screens/holdem/seats/wait_big_blind.h"

#include "foundation/debug.h"
#include "protocol/messages/game.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane::Holdem {

void WaitBigBlind::OnEnable() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    offered = !model.IsSitGOTournamentChannel() && model.PlayerInfos.size() >= 3;
    if (model.IsSitGOTournamentChannel()) return;
    if (offered) {
        // The check box stands for both the toggle that is sent and the one that is drawn.
        Debug::LogFormat("WaitingBB toggle.isOn: {0} toggleEx.isOn: {1}", model.IsWaitingBB(), model.IsWaitingBB());
    }
    SetWaiting(offered && model.IsWaitingBB());
}

void WaitBigBlind::SetWaiting(bool on) {
    Debug::Log(on ? "WaitingBB OnToggleOn" : "WaitingBB OnToggleOff");
    waiting = on;
    GAME::HOLDEM::WaitBigBlind::Instance().Send(TableFocus::Current().TID(), on);
}

}  // namespace Corvane::Holdem
