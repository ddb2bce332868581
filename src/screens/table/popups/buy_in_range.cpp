/*
 * Turns buy-in limits into slider positions counted in big blinds, and a position back into an
 * amount.
 */
#include "screens/table/popups/buy_in_range.h"

#include <algorithm>

#include "foundation/convert.h"

namespace Corvane {
namespace {

constexpr int64_t kUsualBigBlinds = 100;

}  // namespace

BuyInRange::BuyInRange(int64_t min, int64_t max, int64_t cap, int64_t bigBlind)
    : MinAmount(min), MaxAmount(std::min(max, cap)), bigBlind_(bigBlind) {
    if (bigBlind <= 0) return;
    const int64_t reachingMax = MaxAmount / bigBlind + (MaxAmount % bigBlind > 0);
    // With limits 250 and 1050, an ample cap and a big blind of 100, reachingMax is 11 but 10.5
    // rounds to 10. Position 10 then gives 1050, and position 2, the lowest, gives 250.
    Highest = std::min(reachingMax, CommonUtil::RoundHalfToEven(double(max) / double(bigBlind)));
    // Keeps Lowest from passing Highest, which std::clamp requires.
    Lowest = std::min(min / bigBlind, Highest);
    Initial = std::clamp(kUsualBigBlinds, Lowest, Highest);
}

int64_t BuyInRange::AmountAt(int64_t position) const {
    if (position >= Highest) return MaxAmount;
    return std::min(MaxAmount, std::max(MinAmount, position * bigBlind_));
}

}  // namespace Corvane
