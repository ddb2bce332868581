#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

/// For each pocket, in their order: on how many boards it wins alone, shares the best hand, and loses.
struct HandOdds {
    std::vector<int64_t> wins;
    std::vector<int64_t> ties;
    std::vector<int64_t> losses;
    int64_t total = 0;

    bool operator==(const HandOdds&) const = default;
};

/// Counts, exactly, every way to complete a Hold'em board of up to five cards. Cards are codes without separators:
/// "ASKD" for a pocket. Throws std::invalid_argument for a bad or repeated card, or a wrong number of them.
HandOdds CountOutcomes(const std::vector<std::string>& pockets, std::string_view board);

}  // namespace Corvane
