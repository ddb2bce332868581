/*
 * Ranks poker hands with bit sets of ranks instead of sorted cards. Tally folds the card codes
 * into sets by count and by suit, Classify tests those sets from the strongest ranking down, and
 * Describe writes the ranking with the numbers that go with it. A hand of four cards takes the
 * Omaha path, which ranks each permitted selection in that same way and keeps the best by
 * CompareTo.
 */
#include "rules/hand_evaluator.h"

#include <algorithm>
#include <bit>

#include "foundation/debug.h"
#include "rules/game_util.h"

namespace Corvane {
namespace {

using GameDefine::HandRanking;
using HandEvaluator::Cards;

constexpr int ACE = 1;
constexpr int kHighAce = 14;
constexpr int CARD_MIN_COUNT = 5;
constexpr int FOURCARD = 4;
constexpr int THREEOFAKIND = 3;
constexpr int PAIR = 2;

/// A set of ranks: bit 2 for the deuce, up to bit 14 for the ace.
using Ranks = unsigned;

// Card numbers and HighNumbers hold the ace as 1, so it is raised to 14 wherever ranks are
// ordered.
int AceHigh(int number) {
    return number == ACE ? kHighAce : number;
}

// An empty set stays empty, so callers can test the result as "none".
Ranks HighestOf(Ranks ranks) {
    return std::bit_floor(ranks);
}

/// The top card of the highest straight, or none.
Ranks StraightTop(Ranks ranks) {
    // The ace also counts below the deuce, so A 2 3 4 5 is a straight whose top is 5.
    if (ranks >> kHighAce) ranks |= 1u << ACE;
    // A rank survives only if the four below it are present too: 5 to 10 leaves 9 and 10, and the
    // top is 10.
    return HighestOf(ranks & ranks << 1 & ranks << 2 & ranks << 3 & ranks << 4);
}

struct Tally {
    explicit Tally(const Cards& cards) {
        std::array<Ranks, GameUtil::kSuitLetters.size()> suits{};
        for (const std::string& card : cards) {
            const int number = GameUtil::ConvertCardIndexToNumber(card);
            // A rank that cannot be read gives -1, which has no bit in the set, so the card is
            // skipped.
            if (number < ACE) continue;
            const Ranks rank = 1u << AceHigh(number);
            // Counts down so that one card moves its rank up by one level only. Counting up, a
            // second king would pass through pair and three to four of a kind at once.
            for (int count = FOURCARD; count > 1; --count) atLeast[count] |= atLeast[count - 1] & rank;
            atLeast[1] |= rank;
            // A code of one character reads its terminator here, which is no suit.
            if (const size_t suit = GameUtil::kSuitLetters.find(card[1]); suit < suits.size()) suits[suit] |= rank;
        }
        for (const Ranks suit : suits) {
            // Up to nine cards can hold only one such suit, so no choice between flushes arises.
            if (std::popcount(suit) >= CARD_MIN_COUNT) flush = suit;
        }
    }

    /// By count: the ranks that are held at least that often.
    std::array<Ranks, FOURCARD + 1> atLeast{};
    Ranks flush = 0;
};

/// `first` and `second` are single ranks, or none; the highest of the other ranks follow them.
HandRankInfo Describe(const Tally& tally, HandRanking ranking, Ranks first, Ranks second = 0, int kickers = 0) {
    HandRankInfo info{.HandRanking = ranking};
    Ranks unused = tally.atLeast[1];
    size_t slot = 0;
    const auto write = [&](Ranks rank) {
        // An absent rank takes no slot, so a hand with too few kickers simply writes fewer
        // numbers.
        if (!rank) return;
        const int number = std::countr_zero(rank);
        info.HighNumbers.at(slot++) = number == kHighAce ? ACE : number;
        unused &= ~rank;
    };
    write(first);
    write(second);
    // Each write removes its rank from the unused ones, so the next kicker is a lower one. Kings
    // with A, 9 and 4 give 13, 1, 9, 4.
    for (int i = 0; i < kickers; ++i) write(HighestOf(unused));
    return info;
}

HandRankInfo Classify(const Tally& tally) {
    using enum HandRanking;
    const Ranks set = HighestOf(tally.atLeast[THREEOFAKIND]);
    // Only the highest set is taken out, so a second one still counts as a pair: 7 7 7 4 4 4 2 is
    // a full house of 7 and 4.
    const Ranks pairs = tally.atLeast[PAIR] & ~set;
    const Ranks highPair = HighestOf(pairs);
    const Ranks lowPair = HighestOf(pairs & ~highPair);

    // Looks at the flush suit alone, so a straight that needs another suit's card does not count
    // here.
    if (const Ranks top = StraightTop(tally.flush))
        return Describe(tally, top >> kHighAce ? RoyalFlush : StraightFlush, top);
    // Must precede the full house test: four of a kind is also in the set of threes, and a pair
    // beside it would pass as a full house.
    if (const Ranks four = HighestOf(tally.atLeast[FOURCARD])) return Describe(tally, FourofaKind, four, 0, 1);
    if (set && highPair) return Describe(tally, FullHouse, set, highPair);
    if (tally.flush) return Describe(tally, Flush, HighestOf(tally.flush));
    if (const Ranks top = StraightTop(tally.atLeast[1])) return Describe(tally, Straight, top);
    if (set) return Describe(tally, ThreeofaKind, set, 0, 2);
    if (lowPair) return Describe(tally, TwoPair, highPair, lowPair, 1);
    if (highPair) return Describe(tally, Pair, highPair, 0, 3);
    return Describe(tally, HighCard, HighestOf(tally.atLeast[1]), 0, 4);
}

/// Every choice of `size` cards that keeps their order.
std::vector<Cards> Combinations(const Cards& cards, size_t size, size_t from = 0) {
    // One empty choice, rather than no choice, gives the recursion something to put its cards in
    // front of.
    if (size == 0) return {Cards()};
    std::vector<Cards> all;
    for (size_t i = from; i < cards.size(); ++i) {
        for (Cards rest : Combinations(cards, size - 1, i + 1)) {
            rest.insert(rest.begin(), cards[i]);
            all.push_back(std::move(rest));
        }
    }
    return all;
}

Cards Joined(Cards first, const Cards& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Omaha uses exactly two hand cards and three board cards: 6 pairs and 10 triples make 60
// candidates on a full board.
HandRankInfo GetOmahaHandRank(const Cards& hand, const Cards& board) {
    std::vector<Cards> triples = Combinations(board, 3);
    // With fewer than three board cards the pairs are ranked alone; without this results would be
    // empty and there would be no maximum to read.
    if (triples.empty()) triples.emplace_back();
    std::vector<HandRankInfo> results;
    for (const Cards& pair : Combinations(hand, 2)) {
        for (const Cards& triple : triples) results.push_back(HandEvaluator::GetHandRank(Joined(pair, triple)));
    }
    const HandRankInfo& best =
        *std::ranges::max_element(results, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });

    Debug::LogFormat("Omaha : {0} {1} {2}", best.HandRanking, best.HighNumbers[0], best.HighNumbers[1]);
    for (const HandRankInfo& result : results) {
        Debug::LogFormat("Omaha {0} {1} {2} {3}", result.HandRanking, result.HighNumbers[0], result.HighNumbers[1],
                         fmt::to_string(fmt::join(result.CardList, ", ")));
    }
    return best;
}

}  // namespace

int HandRankInfo::CompareTo(const HandRankInfo& other) const {
    const auto compare = [](auto a, auto b) { return (a > b) - (a < b); };
    if (HandRanking != other.HandRanking) return compare(HandRanking, other.HandRanking);
    const size_t slot = HighNumbers[0] == other.HighNumbers[0] && HighNumbers[1] > 0 ? 1 : 0;
    return compare(AceHigh(HighNumbers[slot]), AceHigh(other.HighNumbers[slot]));
}

std::string HandRankInfo::HandRakingToString() const {
    // Indexed by the value of HandRanking, so the order must follow that enum.
    static constexpr std::array kTexts{"High Card", "Pair",       "Two pair",       "Three of a kind", "Straight",
                                       "Flush",     "Full House", "Four of A kind", "Straight Flush",  "Royal Flush"};
    const int32_t number = ToNumber(HandRanking);
    return number >= 0 && number < std::ssize(kTexts) ? kTexts[number] : std::to_string(number);
}

HandRankInfo HandEvaluator::GetHandRank(const Cards& hand, const Cards& board) {
    return hand.size() == 4 ? GetOmahaHandRank(hand, board) : GetHandRank(Joined(hand, board));
}

HandRankInfo HandEvaluator::GetHandRank(Cards cardList) {
    // The tally has to read the cards before they are moved into the result.
    HandRankInfo info = Classify(Tally(cardList));
    info.CardList = std::move(cardList);
    return info;
}

}  // namespace Corvane
