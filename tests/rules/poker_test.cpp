/*
 * Checks the poker rules by fixed examples and by comparison with plainer ways to the same answer.
 * Cards are two-character codes, rank then suit, which the helpers at the top split, build and
 * deal. GetHandRank is tested on its own and then serves as the yardstick: WorthOfFive and
 * WorthOfSeven build on it to judge StrengthOf. CountOutcomes is held against PlainOdds::Count on
 * the same cards. The generators have fixed seeds, so a failing deal comes back on the next run.
 */
#include <gmock/gmock.h>
#include <random>
#include <set>

#include "rules/game_util.h"
#include "rules/hand_evaluator.h"
#include "support/client_test.h"
#include "support/plain_odds.h"

namespace Corvane {
namespace {

using GameDefine::HandRanking;
using HandEvaluator::Cards;
using testing::ElementsAre;

Cards Split(std::string_view codes) {
    Cards cards;
    for (size_t i = 0; i < codes.size(); i += 2) cards.emplace_back(codes.substr(i, 2));
    return cards;
}

// The order matters to callers that cut by position: the four suits of a rank lie together, from
// the twos at the front to the aces at the back.
Cards Deck() {
    Cards deck;
    for (const char rank : std::string_view("23456789TJQKA")) {
        for (const char suit : GameUtil::kSuitLetters) deck.push_back({rank, suit});
    }
    return deck;
}

// Dealt cards leave the deck, so later calls cannot repeat them. The count must not exceed the
// deck, as back() on an empty one is undefined.
std::string Take(Cards& deck, int count) {
    std::string codes;
    for (; count > 0; --count, deck.pop_back()) codes += deck.back();
    return codes;
}

TEST(CardCode, GivesTheRankNumber) {
    // The ace is number 1, not 14, so code that compares ranks has to raise it first. An unknown
    // rank, a small letter and an empty code all give -1.
    const std::pair<const char*, int> cases[] = {{"AS", 1}, {"TD", 10}, {"JD", 11}, {"QH", 12}, {"KC", 13},
                                                 {"9S", 9}, {"XS", -1}, {"as", -1}, {"", -1}};
    for (const auto& [code, number] : cases) EXPECT_EQ(GameUtil::ConvertCardIndexToNumber(code), number) << code;
}

using Evaluator = ClientTest;

TEST_F(Evaluator, GivesTheKnownCountsOverAllFiveCardHands) {
    const Cards deck = Deck();
    std::array<int, 10> counts{};
    Cards hand(5);
    const std::function<void(size_t, size_t)> deal = [&](size_t held, size_t first) {
        // Each place takes only cards after the one before it, so every set of five comes up once
        // and in one order: 2,598,960 hands.
        for (size_t card = first; card < deck.size(); ++card) {
            hand[held] = deck[card];
            if (held < 4) {
                deal(held + 1, card + 1);
                continue;
            }
            HandRankInfo info = HandEvaluator::GetHandRank(std::move(hand));
            ++counts[ToNumber(info.HandRanking)];
            // The hand is lent to the evaluator and taken back without a copy. The recursion
            // rewrites only its own place, so it relies on the cards returning in the order they
            // went in.
            hand = std::move(info.CardList);
        }
    };
    deal(0, 0);
    // The index is the category's number, from high card up to royal flush. The 36 straight
    // flushes leave out the 4 royal ones, and the sum is 2,598,960.
    EXPECT_THAT(counts, ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
}

TEST_F(Evaluator, NamesTheBestHand) {
    const struct {
        const char *hand, *board, *text;
        // Places not listed are zero and are compared too. A straight gives only its top card, so
        // A2345 has 5 and not the ace.
        std::array<int, 5> highNumbers;
    } cases[] = {
        {"7S7D", "", "Pair", {7}},
        {"AS9D", "KH4C2D7S3H", "High Card", {1, 13, 9, 7, 4}},
        {"9S9D", "AH4C2D7SKH", "Pair", {9, 1, 13, 7}},
        {"ASAD", "9H9C5D5S2H", "Two pair", {1, 9, 5}},
        {"4S4D", "4HAC2D9SJH", "Three of a kind", {4, 1, 11}},
        {"ASKD", "QHJCTD9S2H", "Straight", {1}},
        {"AS2D", "3H4C5DKSKH", "Straight", {5}},
        {"AH2H", "3H4H9H5SKD", "Flush", {1}},
        {"KSKD", "KHACADAS2H", "Full House", {1, 13}},
        {"5S5D", "5H5CKDKSAH", "Four of A kind", {5, 1}},
        {"AH2H", "3H4H5H6SKD", "Straight Flush", {5}},
        {"AHKH", "QHJHTH9H2D", "Royal Flush", {1}},
        // Omaha: exactly two from the hand and three from the board. Of equal ones the first is taken.
        {"AS7S7D2C", "", "Pair", {7}},
        {"ASKSQS9S", "2S7S4D8HJC", "High Card", {1, 13, 7, 4, 2}},
        {"ASADAHKC", "2S7D9H", "Pair", {1, 9, 7, 2}},
        {"TSKDKH2C", "6S7D8H9C", "Pair", {13, 9, 7, 6}},
        {"ASKS3D3C", "2S7S9S3H", "Flush", {1}},
    };
    // In the Omaha row ASKSQS9S six spades are in sight, but two from the hand and two on the
    // board make only four, so there is no flush. AS KS with the board's first three cards is then
    // the first high card found, hence 1, 13, 7, 4, 2.
    for (const auto& [hand, board, text, highNumbers] : cases) {
        const HandRankInfo info = HandEvaluator::GetHandRank(Split(hand), Split(board));
        EXPECT_EQ(info.HandRakingToString(), text) << hand << ' ' << board;
        EXPECT_EQ(info.HighNumbers, highNumbers) << hand << ' ' << board;
    }
}

/// The category, then the ranks by how often and how high: a five-card hand's worth by the book.
std::vector<int> WorthOfFive(const Cards& five) {
    const HandRankInfo info = HandEvaluator::GetHandRank(five);
    const auto high = [](int number) { return number == 1 ? 14 : number; };
    std::multiset<int> ranks;
    for (const std::string& card : five) ranks.insert(high(GameUtil::ConvertCardIndexToNumber(card)));
    std::vector<int> worth(ranks.rbegin(), ranks.rend());
    // The ranks already run downwards and the sort is stable, so equal counts stay high to low: A
    // K K 5 5 becomes 13, 13, 5, 5, 14.
    std::ranges::stable_sort(worth, std::greater(), [&](int rank) { return ranks.count(rank); });
    const bool isStraight = info.HandRanking == HandRanking::Straight || info.HandRanking == HandRanking::StraightFlush;
    // In A2345 the ace would count as 14 and beat a six-high straight, so the top card alone
    // stands for all five.
    if (isStraight) worth = {high(info.HighNumbers[0])};
    // With the category in front, comparing two vectors settles the category before any rank.
    worth.insert(worth.begin(), ToNumber(info.HandRanking));
    return worth;
}

std::vector<int> WorthOfSeven(const Cards& seven) {
    std::vector<int> best;
    for (int a = 1; a < 7; ++a) {
        for (int b = 0; b < a; ++b) {
            Cards five = seven;
            // The later position goes first; erasing b first would shift a. The loops cover the 21
            // ways to leave out two cards of seven.
            five.erase(five.begin() + a);
            five.erase(five.begin() + b);
            best = std::max(best, WorthOfFive(five));
        }
    }
    return best;
}

TEST(HandStrength, OrdersHandsAsTheBestFiveOfSevenDo) {
    std::mt19937 random(1);
    std::map<std::vector<int>, Strength> strengths;
    for (int deal = 0; deal < 1500; ++deal) {
        // Short decks bring the rare hands: few ranks for quads, two suits for flushes.
        Cards deck = Deck();
        // Keeps the first 16 cards, twos to fives, and the last 8, kings and aces: 24 cards of six
        // ranks.
        if (deal % 3 == 1) deck.erase(deck.begin() + 16, deck.end() - 8);
        // C and D sort before H, so only hearts and spades remain.
        if (deal % 3 == 2) std::erase_if(deck, [](const std::string& card) { return card[1] < 'H'; });
        std::ranges::shuffle(deck, random);
        const std::string seven = Take(deck, 7);
        const Strength strength = StrengthOf(CardSet::Parse(seven));
        // The first deal of a given worth stores its strength; each later deal of equal worth must
        // come to the same one.
        ASSERT_EQ(strengths.try_emplace(WorthOfSeven(Split(seven)), strength).first->second, strength) << seven;
    }
    const auto values = std::views::values(strengths);
    // The map is ordered by worth, so its strengths must rise strictly. An equal or falling pair
    // of neighbours would be found here.
    EXPECT_TRUE(std::ranges::adjacent_find(values, std::greater_equal()) == values.end());
}

TEST(CountOutcomes, EqualsThePlainEnumeration) {
    std::mt19937 random(2);
    const auto check = [&](int players, int boardSize) {
        Cards deck = Deck();
        std::ranges::shuffle(deck, random);
        std::vector<std::string> pockets;
        while (std::ssize(pockets) < players) pockets.push_back(Take(deck, 2));
        const std::string board = Take(deck, boardSize);
        EXPECT_EQ(CountOutcomes(pockets, board), PlainOdds::Count(pockets, board))
            << testing::PrintToString(pockets) << board;
    };
    // The remainders 0 to 7 and 0 to 2 share no cycle shorter than 24, so every mix of 2 to 9
    // players and 3 to 5 board cards comes up ten times.
    for (int deal = 0; deal < 240; ++deal) check(2 + deal % 8, 3 + deal % 3);
    for (const int players : {2, 3, 6, 9}) check(players, 2);
    check(4, 1);
    check(9, 0);
    EXPECT_EQ(CountOutcomes({"ASKS", "QSQH"}, ""), PlainOdds::Count({"ASKS", "QSQH"}, ""));
    // Four known cards leave 48, and five of 48 can be chosen in 1,712,304 ways.
    EXPECT_EQ(CountOutcomes({"ASKS", "QSQH"}, "").total, 1'712'304);
}

TEST(CountOutcomes, RefusesBadCards) {
    // In turn: a card in two pockets, one twice in a pocket, one also on the board, a pocket of
    // one card, a pocket of three, an unknown suit, six board cards, and half a card.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"ASKS", "ASQH"}, ""},   {{"ASAS", "2D2H"}, ""}, {{"ASKS", "QDQH"}, "KS2D3D"},       {{"AS", "QDQH"}, ""},
        {{"ASKS2D", "QDQH"}, ""}, {{"ASKX", "QDQH"}, ""}, {{"ASKS", "QDQH"}, "2D3D4D5D6D7D"}, {{"ASKS", "QDQH"}, "2D3"},
    };
    for (const auto& [pockets, board] : cases) {
        EXPECT_THROW(CountOutcomes(pockets, board), std::invalid_argument) << pockets[0] << ' ' << board;
    }
}

}  // namespace
}  // namespace Corvane
