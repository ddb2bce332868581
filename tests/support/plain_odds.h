/*
 * Deals each possible rest of the board to the hands in place and compares them outright. Count
 * parses the cards and starts the recursion of Deal, which calls ShowDown at each full board. They
 * share the hands, the dealt cards and the tallies through one local object.
 */
#pragma once

#include <algorithm>

#include "rules/hand_odds.h"
#include "rules/hand_strength.h"

namespace Corvane {

/// What CountOutcomes must equal and outrun: every board, one by one.
class PlainOdds {
public:
    static HandOdds Count(const std::vector<std::string>& pockets, const std::string& board) {
        PlainOdds plain;
        std::string dealt = board;
        for (const std::string& pocket : pockets) {
            plain.hands_.push_back(CardSet::Parse(pocket + board));
            dealt += pocket;
        }
        plain.dealt_ = CardSet::Parse(dealt);
        plain.strengths_.resize(pockets.size());
        plain.odds_.wins = plain.odds_.ties = plain.odds_.losses = std::vector<int64_t>(pockets.size());
        // Two characters make a card, so a board of three cards leaves 5 - 3 = 2 to deal.
        plain.Deal(0, 5 - static_cast<int>(board.size()) / 2);
        return plain.odds_;
    }

private:
    void Deal(int first, int missing) {
        if (missing == 0) return ShowDown();
        for (int card = first; card < kRankCount * kSuitCount; ++card) {
            const int suit = card / kRankCount;
            const RankSet rank = 1u << card % kRankCount;
            if (dealt_.suits[suit] & rank) continue;
            // The card is in no hand yet, so the xor adds it, and the same xor after the recursion
            // takes it out.
            for (CardSet& hand : hands_) hand.suits[suit] ^= rank;
            Deal(card + 1, missing - 1);
            for (CardSet& hand : hands_) hand.suits[suit] ^= rank;
        }
    }

    void ShowDown() {
        Strength best = 0;
        int holders = 0;
        for (size_t i = 0; i < hands_.size(); ++i) {
            const Strength strength = strengths_[i] = StrengthOf(hands_[i]);
            // This needs the best before the next line raises it: strengths 5, 7, 7 end with two
            // holders, hence two ties and a loss.
            holders = strength > best ? 1 : holders + (strength == best);
            best = std::max(best, strength);
        }
        for (size_t i = 0; i < hands_.size(); ++i) {
            ++(strengths_[i] < best ? odds_.losses : holders > 1 ? odds_.ties : odds_.wins)[i];
        }
        ++odds_.total;
    }

    std::vector<CardSet> hands_;
    std::vector<Strength> strengths_;
    CardSet dealt_;
    HandOdds odds_;
};

}  // namespace Corvane
