#pragma once

#include <QString>
#include <vector>

#include "foundation/ordered_map.h"
#include "rules/game_define.h"

namespace Corvane {

/// One winner's share of one pot.
struct Winner {
    GameDefine::SeatNum SeatNum{};
    int64_t WinAmount = 0;

    QString ToString() const;
    bool operator==(const Winner&) const = default;
};

/// Who gets one pot.
struct WinPotInfo {
    /// 0 is the main pot.
    int32_t PotID = 0;
    std::vector<Corvane::Winner> Winner;
    /// The pot stands for several that different hands won, so no board cards can be marked for it.
    bool SkipWinCommunityCards = false;

    QString ToString() const;
    bool operator==(const WinPotInfo&) const = default;
};

/// The pots as the table shows them, by id. It has room for one side pot, so several are merged into pot 1.
std::vector<WinPotInfo> ArrangePots(const OrderedMap<int32_t, std::vector<Winner>>& pots);

}  // namespace Corvane
