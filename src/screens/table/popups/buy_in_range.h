#pragma once

#include <cstdint>

namespace Corvane {

/// The buy-ins that a player may choose from, as the positions of a slider that counts big blinds.
class BuyInRange {
public:
    BuyInRange() = default;
    /// `min` and `max` are the channel's limits; `cap` is the most that the player may bring.
    BuyInRange(int64_t min, int64_t max, int64_t cap, int64_t bigBlind);

    /// Limits that are not whole big blinds are met exactly at the two ends.
    int64_t AmountAt(int64_t position) const;

    int64_t MinAmount = 0;
    int64_t MaxAmount = 0;
    int64_t Lowest = 0;
    int64_t Highest = 0;
    int64_t Initial = 0;

private:
    int64_t bigBlind_ = 0;
};

}  // namespace Corvane
