#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The full worth of a poker hand, kickers and all, as one number. Made for counting many hands quickly.
namespace Corvane {

inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;

/// A set of ranks: bit 0 for the deuce, up to bit 12 for the ace.
using RankSet = uint32_t;
/// The higher one wins; equal ones split.
using Strength = uint32_t;

/// Which ranks a hand holds at least once, twice, three and four times.
struct RankCounts {
    /// One more card of each of these ranks.
    constexpr void Add(RankSet ranks) {
        four |= three & ranks;
        three |= two & ranks;
        two |= one & ranks;
        one |= ranks;
    }

    RankSet one = 0;
    RankSet two = 0;
    RankSet three = 0;
    RankSet four = 0;
};

/// Distinct cards: for each suit, its ranks.
struct CardSet {
    /// Reads codes without separators, such as "ASKD". Throws std::invalid_argument for a bad or repeated card.
    static CardSet Parse(std::string_view codes);

    int Size() const;
    RankCounts Counts() const;

    std::array<RankSet, kSuitCount> suits{};
};

/// The best five of five to seven cards.
Strength StrengthOf(const CardSet& cards);
/// The same with the suits ignored.
Strength StrengthWithoutFlush(const RankCounts& counts);
/// The flush or straight flush among the cards of one suit; 0 when there are fewer than five.
Strength FlushStrength(RankSet suit);

}  // namespace Corvane
