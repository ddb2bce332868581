/*
 * Turns cards into one comparable number. Parse sorts codes into a set of ranks per suit, Counts
 * folds the suits into how often each rank occurs, and the strength functions pack the category
 * above the deciding ranks, so that hands compare as plain integers. Flushes are judged apart,
 * because they need the suits that the counts have dropped.
 */
#include "rules/hand_strength.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "rules/game_define.h"
#include "rules/game_util.h"

namespace Corvane {
namespace {

using GameDefine::HandRanking;

constexpr std::string_view kRankLetters = "23456789TJQKA";

// Sets of equally many ranks compare as numbers the way that their cards do, highest first.
constexpr Strength Compose(HandRanking ranking, RankSet major, RankSet minor = 0) {
    // The ranking starts at bit 26, major fills bits 13 to 25 and minor bits 0 to 12, so a lower
    // field decides only when those above it tie.
    return static_cast<Strength>(ranking) << 2 * kRankCount | major << kRankCount | minor;
}

RankSet Highest(RankSet ranks, int count) {
    RankSet rest = ranks;
    // Once rest is empty, bit_floor gives 0, so asking for more ranks than there are returns them
    // all.
    for (int i = 0; i < count; ++i) rest ^= std::bit_floor(rest);
    return ranks ^ rest;
}

/// The top card of the highest straight, or none.
RankSet StraightTop(RankSet ranks) {
    // One bit up, with the ace below the deuce as well.
    const RankSet run = ranks << 1 | ranks >> (kRankCount - 1);
    // A bit survives only if the four below it are set too. For A2345 run holds bits 0 to 4 and
    // 13; bit 4 survives, and the shift back gives bit 3, the five.
    return std::bit_floor(run & run << 1 & run << 2 & run << 3 & run << 4) >> 1;
}

}  // namespace

CardSet CardSet::Parse(std::string_view codes) {
    CardSet cards;
    for (size_t i = 0; i < codes.size(); i += 2) {
        const std::string_view code = codes.substr(i, 2);
        const size_t rank = kRankLetters.find(code.front());
        const size_t suit = GameUtil::kSuitLetters.find(code.back());
        if (rank >= kRankCount || suit >= kSuitCount) throw std::invalid_argument("Not a card: " + std::string(code));
        if (cards.suits[suit] >> rank & 1) throw std::invalid_argument("Repeated card: " + std::string(code));
        cards.suits[suit] |= 1u << rank;
    }
    return cards;
}

int CardSet::Size() const {
    int size = 0;
    for (const RankSet suit : suits) size += std::popcount(suit);
    return size;
}

RankCounts CardSet::Counts() const {
    RankCounts counts;
    for (const RankSet suit : suits) counts.Add(suit);
    return counts;
}

Strength StrengthWithoutFlush(const RankCounts& counts) {
    using enum HandRanking;
    const auto withKickers = [&](HandRanking ranking, RankSet made, int kickers) {
        return Compose(ranking, made, Highest(counts.one & ~made, kickers));
    };
    const RankSet set = Highest(counts.three, 1);
    // A second three of a kind stays in here as a pair: KKKQQQ2 becomes kings full of queens.
    const RankSet pairs = counts.two & ~set;

    if (counts.four) return withKickers(FourofaKind, counts.four, 1);
    if (set && pairs) return Compose(FullHouse, set, Highest(pairs, 1));
    if (const RankSet top = StraightTop(counts.one)) return Compose(Straight, top);
    if (set) return withKickers(ThreeofaKind, set, 2);
    if (std::has_single_bit(pairs)) return withKickers(Pair, pairs, 3);
    // With three pairs the lowest can still be the kicker: AAKKQQ2 keeps a queen.
    if (pairs) return withKickers(TwoPair, Highest(pairs, 2), 1);
    return withKickers(HighCard, 0, 5);
}

Strength FlushStrength(RankSet suit) {
    const RankSet topFour = Highest(suit, 4);
    // Four or fewer ranks all fit in topFour, so equality means that there is no flush.
    if (topFour == suit) return 0;
    if (const RankSet top = StraightTop(suit)) return Compose(HandRanking::StraightFlush, top);
    return Compose(HandRanking::Flush, topFour | Highest(suit ^ topFour, 1));
}

Strength StrengthOf(const CardSet& cards) {
    Strength best = StrengthWithoutFlush(cards.Counts());
    for (const RankSet suit : cards.suits) {
        if (std::popcount(suit) >= 5) best = std::max(best, FlushStrength(suit));
    }
    return best;
}

}  // namespace Corvane
