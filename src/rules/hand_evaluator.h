#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/game_define.h"

namespace Corvane {

/// A poker hand's category and the ranks that decide within it.
struct HandRankInfo {
    /// -1, 0 or 1. Only the first two high numbers count, which is enough to name a hand but not to award a pot.
    int CompareTo(const HandRankInfo& other) const;
    std::string HandRakingToString() const;

    GameDefine::HandRanking HandRanking{};
    /// Most important first. An ace is 1 and an unused slot 0.
    std::array<int, 5> HighNumbers{};
    std::vector<std::string> CardList;
};

/// Names a player's hand for the label at the seat. The server decides who wins; the odds use hand_strength.h.
namespace HandEvaluator {

using Cards = std::vector<std::string>;

/// Four hole cards are Omaha: exactly two of them with exactly three of the board. The board may be empty.
HandRankInfo GetHandRank(const Cards& hand, const Cards& board);
/// The best hand among two to seven cards.
HandRankInfo GetHandRank(Cards cardList);

}  // namespace HandEvaluator

}  // namespace Corvane
