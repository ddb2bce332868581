#pragma once

#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// What both the lobby's screens and the sequences write, and what outlives the lobby's scene.
class LobbyState : public VantorSingleton<LobbyState> {
public:
    NetCommon::HOLDEM_SUB_TYPE CurrentTab = NetCommon::HOLDEM_SUB_TYPE::friend_;
    /// The game of the table lists that arrive. The gold lobby sets it while it is open, and puts Hold'em back.
    NetCommon::GAME_TYPE GoldLobbyGameType = NetCommon::GAME_TYPE::holdem;
};

}  // namespace Corvane::DataPool
