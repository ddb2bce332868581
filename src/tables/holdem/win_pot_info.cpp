/*
 * Reduces the pots of a hand to what the table can show. ArrangePots passes up to two pots through
 * as they are; from three on it keeps the main pot and has MergeSidePots add up the rest per seat.
 * The result is sorted by id in either case.
 */
#include "tables/holdem/win_pot_info.h"

#include <algorithm>
#include <set>

#include "engine/format.h"
#include "foundation/convert.h"

namespace Corvane {
namespace {

using GameDefine::SeatNum;
using Pots = OrderedMap<int32_t, std::vector<Winner>>;

constexpr int32_t kMainPot = 0;
constexpr int32_t kSidePot = 1;

std::set<SeatNum> SeatsOf(const std::vector<Winner>& winners) {
    std::set<SeatNum> seats;
    for (const Winner& winner : winners) seats.insert(winner.SeatNum);
    return seats;
}

// For example, pot 1 pays seat 2 100, and pot 2 pays seats 2 and 5 50 each: the merged pot pays
// them 150 and 50. The winner sets {2} and {2, 5} differ, so SkipWinCommunityCards is set.
WinPotInfo MergeSidePots(const Pots& pots) {
    WinPotInfo merged{.PotID = kSidePot};
    std::set<std::set<SeatNum>> winnerSets;
    OrderedMap<SeatNum, int64_t> sums;
    for (const auto& [id, winners] : pots) {
        if (id == kMainPot) continue;
        // Equal sets collapse into one, so the size counts distinct groups of winners, not pots.
        winnerSets.insert(SeatsOf(winners));
        for (const Winner& winner : winners) {
            sums[winner.SeatNum] = CommonUtil::AddAmounts(sums[winner.SeatNum], winner.WinAmount);
        }
    }
    for (const auto& [seatNum, sum] : sums) merged.Winner.push_back({seatNum, sum});
    merged.SkipWinCommunityCards = winnerSets.size() > 1;
    return merged;
}

}  // namespace

QString Winner::ToString() const {
    return Format("Winner SeatNum: {0} WinAmount: {1}", SeatNum, WinAmount);
}

QString WinPotInfo::ToString() const {
    QString winners;
    for (size_t i = 0; i < Winner.size(); ++i) winners += Format("[{0}] {1} ", i, Winner[i].ToString());
    return Format("WinPotInfo - PotID: {0} Winner: {1} SkipWinCommunityCards: {2}", PotID, winners,
                  SkipWinCommunityCards);
}

std::vector<WinPotInfo> ArrangePots(const Pots& pots) {
    const bool merge = pots.size() >= 3;
    std::vector<WinPotInfo> arranged;
    for (const auto& [id, winners] : pots) {
        if (id == kMainPot || !merge) arranged.push_back({id, winners});
    }
    if (merge) arranged.push_back(MergeSidePots(pots));
    std::ranges::stable_sort(arranged, {}, &WinPotInfo::PotID);
    return arranged;
}

}  // namespace Corvane
