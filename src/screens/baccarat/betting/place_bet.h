#pragma once

#include "tables/baccarat/side.h"

namespace Corvane::Baccarat {

/// Stakes as much of the amount as the limits and the player's chips allow, and says so when that is not all of it.
void PlaceBet(BetType type, int64_t amount);

}  // namespace Corvane::Baccarat
