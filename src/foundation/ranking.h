#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane {

/// Sorts the items highest score first, keeping the order of equal scores, and numbers them so that equal scores share
/// a place and the next score skips the places that they took: 900, 900, 500, 100 rank 1, 1, 3, 4.
/// `place(first, last, rank)` is called once for each run of equal scores, in order.
template <class Item, class Score, class Place>
void RankByScore(std::vector<Item>& items, Score score, Place place, int32_t firstRank = 1) {
    std::ranges::stable_sort(items, std::greater(), score);
    for (auto first = items.begin(); first != items.end();) {
        const auto& runScore = std::invoke(score, *first);
        const auto last = std::find_if(first + 1, items.end(),
                                       [&](const Item& item) { return std::invoke(score, item) != runScore; });
        place(first, last, firstRank + static_cast<int32_t>(first - items.begin()));
        first = last;
    }
}

}  // namespace Corvane
