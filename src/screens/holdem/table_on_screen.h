#pragma once

#include "data/server_info.h"
#include "data/settings/game_setting_info.h"
#include "screens/holdem/felt/current_table.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

// Short names for what every part of the Hold'em scene reads.
namespace Corvane::Holdem {

inline HoldemDataManager& Model() {
    return HoldemDataManager::Instance();
}

inline HoldemTableManager& Registry() {
    return HoldemTableManager::Instance();
}

/// Seconds from now to that moment by the server's clock; negative once it has passed.
inline double SecondsUntil(DateTime time) {
    return ToSeconds(time - DataPool::ServerInfo::Instance().ServerTimeNow());
}

/// Calls `relabel` whenever the player switches between money and big blinds.
template <class Owner>
void OnAmountUnitChanged(Owner* owner, void (Owner::*relabel)()) {
    DataPool::GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(owner, [=](auto type, const QString&) {
        if (type == CommonDefine::GameSettingType::ViewBBUnit) (owner->*relabel)();
    });
}

}  // namespace Corvane::Holdem
