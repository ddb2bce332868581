#pragma once

#include <QString>
#include <vector>

#include "rules/game_define.h"

namespace Corvane {

/// Denominations and how many chips of each, largest first.
using ChipInfo = std::vector<std::pair<GameDefine::Chips, int64_t>>;

namespace ChipUtil {

/// The name of a denomination's picture, in the chip set or in the gold set.
QString GetChipSprite(GameDefine::Chips type, bool gold);

/// Splits an amount into at most `limitChipCount` chips a denomination (0 for any number). With `stackLimit` it stops
/// after two denominations, and the rest of the amount is not shown.
ChipInfo CreateChipInfo(int64_t amount, bool stackLimit, int limitChipCount);

}  // namespace ChipUtil

}  // namespace Corvane
