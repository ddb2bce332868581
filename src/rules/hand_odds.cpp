// Before the flop there are up to 1,712,304 boards, but only 6,175 patterns of ranks. Each pattern is judged once, as
// if suits did not exist, and credited with all of its boards. Then the boards on which a flush beats that verdict are
// moved to the flush's holder. Five cards give a flush in one suit at most, so no board is moved twice.
#include "rules/hand_odds.h"

#include <bit>
#include <stdexcept>

#include "rules/game_define.h"
#include "rules/hand_strength.h"

namespace Corvane {
namespace {

constexpr int kBoardSize = GameDefine::MAX_COMMUNITYCARD;
constexpr int kDeckSize = kRankCount * kSuitCount;
constexpr RankSet kAllRanks = (1u << kRankCount) - 1;

/// kChoose[n][k], for the at most four cards of a rank.
constexpr int kChoose[5][5] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}};

/// Numbers the sets of up to five ranks without gaps, which keeps the tables of flushes small.
struct DrawIndex {
    constexpr DrawIndex() {
        for (RankSet ranks = 0; ranks <= kAllRanks; ++ranks) {
            if (std::popcount(ranks) <= kBoardSize) of[ranks] = count++;
        }
    }

    uint16_t of[kAllRanks + 1]{};
    uint16_t count = 0;
};
constexpr DrawIndex kDraws;

/// The best hand so far, and a bit for each player who holds it.
struct Verdict {
    void Consider(Strength candidate, size_t player) {
        if (candidate > strength) *this = {candidate, 0};
        if (candidate == strength) holders |= 1u << player;
    }

    Strength strength = 0;
    uint32_t holders = 0;
};

/// The best flush at the table for some cards of one suit, and the number of boards that it decides.
struct Flush {
    Verdict verdict;
    int boards = 0;
};

/// The ranks of the cards that are still to come.
struct Pattern {
    struct Group {
        int rank;
        int count;
    };

    std::array<Group, kBoardSize> groups{};
    int groupCount = 0;
    RankSet ranks = 0;
    /// In how many ways the deck can supply it.
    int64_t boards = 1;
};

class OutcomeCounter {
public:
    OutcomeCounter(std::vector<CardSet> pockets, const CardSet& board, const CardSet& dealt)
        : pockets_(std::move(pockets)), board_(board), missing_(kBoardSize - board.Size()) {
        odds_.wins.resize(pockets_.size());
        odds_.ties.resize(pockets_.size());
        for (const CardSet& pocket : pockets_) {
            const RankCounts counts = pocket.Counts();
            pocketRanks_.push_back({counts.one, counts.two});
        }
        for (int suit = 0; suit < kSuitCount; ++suit) {
            deck_.suits[suit] = kAllRanks & ~dealt.suits[suit];
            for (int rank = 0; rank < kRankCount; ++rank) cardsLeft_[rank] += deck_.suits[suit] >> rank & 1;
            JudgeFlushes(suit, 0, deck_.suits[suit], missing_);
        }
    }

    HandOdds Count() {
        Draw({}, board_.Counts(), 0, missing_);
        for (const auto& suit : flushes_) {
            for (const Flush& flush : suit) {
                if (flush.boards > 0) Credit(flush.verdict.holders, flush.boards);
            }
        }
        for (size_t i = 0; i < pockets_.size(); ++i)
            odds_.losses.push_back(odds_.total - odds_.wins[i] - odds_.ties[i]);
        return odds_;
    }

private:
    /// Fills flushes_ for `drawn` and for whatever up to `room` more of `candidates` make of it.
    void JudgeFlushes(int suit, RankSet drawn, RankSet candidates, int room) {
        const RankSet onBoard = board_.suits[suit] | drawn;
        if (std::popcount(onBoard) >= 3) {
            for (size_t i = 0; i < pockets_.size(); ++i) {
                flushes_[suit][kDraws.of[drawn]].verdict.Consider(FlushStrength(onBoard | pockets_[i].suits[suit]), i);
            }
        }
        while (room > 0 && candidates) {
            const RankSet next = std::bit_floor(candidates);
            candidates ^= next;
            JudgeFlushes(suit, drawn | next, candidates, room - 1);
        }
    }

    /// Visits every pattern that adds `missing` cards of `firstRank` and above.
    void Draw(const Pattern& pattern, const RankCounts& board, int firstRank, int missing) {
        if (missing == 0) return Judge(pattern, board);
        for (int rank = firstRank; rank < kRankCount; ++rank) {
            Pattern longer = pattern;
            longer.ranks |= 1u << rank;
            ++longer.groupCount;
            RankCounts counts = board;
            for (int count = 1; count <= std::min(missing, cardsLeft_[rank]); ++count) {
                longer.groups[pattern.groupCount] = {rank, count};
                longer.boards = pattern.boards * kChoose[cardsLeft_[rank]][count];
                counts.Add(1u << rank);
                Draw(longer, counts, rank + 1, missing - count);
            }
        }
    }

    void Judge(const Pattern& pattern, const RankCounts& board) {
        Verdict plain;
        for (size_t i = 0; i < pocketRanks_.size(); ++i) {
            RankCounts hand = board;
            for (const RankSet ranks : pocketRanks_[i]) hand.Add(ranks);
            plain.Consider(StrengthWithoutFlush(hand), i);
        }

        int64_t plainBoards = pattern.boards;
        for (int suit = 0; suit < kSuitCount; ++suit) plainBoards -= MoveToFlushes(pattern, suit, plain.strength);
        Credit(plain.holders, plainBoards);
        odds_.total += pattern.boards;
    }

    /// Books the pattern's boards on which a flush in this suit beats `toBeat`, and returns their number.
    int MoveToFlushes(const Pattern& pattern, int suit, Strength toBeat) {
        Flush* const flushes = flushes_[suit].data();
        const RankSet possible = pattern.ranks & deck_.suits[suit];
        if (flushes[kDraws.of[possible]].verdict.strength <= toBeat) return 0;

        // Each rank that can come in the suit splits the boards in two: those where it does, and those where not.
        struct Split {
            RankSet suited;
            int boards;
        };
        Split splits[1 << kBoardSize];
        splits[0] = {0, 1};
        int size = 1;
        int common = 1;
        for (int group = 0; group < pattern.groupCount; ++group) {
            const auto [rank, count] = pattern.groups[group];
            if (!(possible >> rank & 1)) {
                common *= kChoose[cardsLeft_[rank]][count];
                continue;
            }
            const int with = kChoose[cardsLeft_[rank] - 1][count - 1];
            const int without = kChoose[cardsLeft_[rank] - 1][count];
            for (int i = 0; i < size; ++i) {
                splits[size + i] = {splits[i].suited | 1u << rank, splits[i].boards * with};
                splits[i].boards *= without;
            }
            size *= 2;
        }

        // The hottest loop, and its outcome is unpredictable: a product is faster than a branch.
        int moved = 0;
        for (int i = 0; i < size; ++i) {
            Flush& flush = flushes[kDraws.of[splits[i].suited]];
            const int boards = (flush.verdict.strength > toBeat) * splits[i].boards * common;
            flush.boards += boards;
            moved += boards;
        }
        return moved;
    }

    void Credit(uint32_t holders, int64_t boards) {
        auto& column = holders & (holders - 1) ? odds_.ties : odds_.wins;
        for (; holders; holders &= holders - 1) column[std::countr_zero(holders)] += boards;
    }

    const std::vector<CardSet> pockets_;
    /// Each pocket's ranks, and again the rank of a pair.
    std::vector<std::array<RankSet, 2>> pocketRanks_;
    const CardSet board_;
    const int missing_;
    CardSet deck_;
    std::array<int, kRankCount> cardsLeft_{};
    /// By suit, and by the ranks that are drawn in it.
    std::array<std::array<Flush, kDraws.count>, kSuitCount> flushes_;
    HandOdds odds_;
};

}  // namespace

HandOdds CountOutcomes(const std::vector<std::string>& pockets, std::string_view board) {
    const CardSet boardCards = CardSet::Parse(board);
    if (boardCards.Size() > kBoardSize) throw std::invalid_argument("A board has at most five cards");
    if (2 * pockets.size() + kBoardSize > kDeckSize) throw std::invalid_argument("Too many pockets for one deck");

    std::vector<CardSet> hands;
    std::string dealt(board);
    for (const std::string& pocket : pockets) {
        hands.push_back(CardSet::Parse(pocket));
        if (hands.back().Size() != 2) throw std::invalid_argument("A pocket has two cards, unlike " + pocket);
        dealt += pocket;
    }
    return OutcomeCounter(std::move(hands), boardCards, CardSet::Parse(dealt)).Count();
}

}  // namespace Corvane
