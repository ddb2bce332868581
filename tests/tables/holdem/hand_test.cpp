/*
 * Plays hands of poker by sending server events to a table and checks pots, turns, booked choices
 * and results. Join sets up the seats, Deal starts a hand, Act and Send move it on, and End
 * settles it. Screen shows the hand as the player sees it, which can lag behind Table while an
 * all-in hand is run out. Player 1 is the one at the screen. Some tests call OpenScene, since a
 * hand ends differently when no scene is there to show it.
 */
#include "table_test.h"

namespace Corvane {
namespace {

using Hand = TableTest;
using enum SeatNum;

constexpr char kAllIn[] = R"({"allIn":true})";
constexpr char kFolded[] = R"({"folded":true})";

// An ante of 100 is cut to what each stack holds. Stacks of 20, 50, 900, 900 make a main pot of 4
// * 20 = 80 and side pots of 3 * 30 + 2 * 50 = 190. With 20, 50, 100 the last 50 is matched by
// nobody and goes back to seat 3.
TEST_F(Hand, AntesMakeAPotOfEachLayerAndReturnOnlyWhatNobodyMatched) {
    const struct {
        std::vector<int64_t> stacks;
        int64_t mainPot, sidePot;
        std::vector<TimeRoundEndPlayerInfo> returned;
    } cases[] = {
        {{900, 900, 900}, 300, 0, {}},
        {{20, 50, 900, 900}, 80, 190, {}},
        {{20, 20, 50, 900, 900}, 100, 190, {}},
        {{50, 100, 100}, 150, 100, {}},
        {{20, 50, 100}, 60, 60, {{SeatNum3, 50, 50, 50}}},
    };
    for (const auto& [stacks, mainPot, sidePot, returned] : cases) {
        Registry().Clear();
        Join(Snapshot("A", stacks));
        Deal("A", 100);
        EXPECT_EQ(Screen().MainPot, mainPot);
        EXPECT_EQ(Screen().SidePot, sidePot);
        EXPECT_EQ(Screen().UpdateSidePot, sidePot);
        EXPECT_EQ(Screen().TimeRoundEndPlayerInfo, returned);
        // A stack of exactly 100 is all in after the ante, unless part of it came back.
        EXPECT_EQ(Player(stacks.size()).AllIn, stacks.back() <= 100 && returned.empty());
    }
}

// With two players, the first has posted 100 and the second owes 200. A second stack of 50 is
// covered already, and a first stack of 100 is used up, so neither leaves a choice. A second stack
// of 200 still has to be called, and with three players the betting goes on.
TEST_F(Hand, HeadsUpAgainstAnAllInBlindNeedsNoDecision) {
    const std::pair<std::vector<int64_t>, bool> cases[] = {
        {{900, 50}, true}, {{900, 200}, false}, {{100, 900}, true}, {{900, 900}, false}, {{900, 900, 50}, false}};
    OpenScene();
    for (const auto& [stacks, forced] : cases) {
        Registry().Clear();
        Join(Snapshot("A", stacks));
        Deal();
        Send(GTOC::TURN_START, {{"name", "P1"}});
        EXPECT_EQ(Screen().MyPlayState(), forced ? PlayState::None : PlayState::Betting);
        Act(GTOC::CALL, 1, 200);
        EXPECT_EQ(Screen().GameState() == GameState::BettingComplete, forced);
        // When no decision is needed, the call changes nothing and the bet stays at the blind.
        EXPECT_EQ(Screen().MyBetAmount(), forced ? 100 : 200);
    }
}

TEST_F(Hand, TheRaiseFiguresFollowTheBetting) {
    Join(Snapshot("A", {10'000, 10'000, 10'000}, SubType::omahaRing));
    Deal();
    EXPECT_THAT(Screen().GameOrder, ElementsAre(SeatNum2, SeatNum3, SeatNum1));
    // The pot limit: calling 200 makes the pot 300 + 200 = 500, so the largest raise goes to 200 +
    // 500 = 700.
    EXPECT_EQ(Screen().MaxRaise(), 700);

    Send(GTOC::TURN_START, {{"name", "P1"}, {"turnCount", 1}});
    Send(GTOC::BET, {{"name", "P1"}, {"msg", "Raise"}, {"betMoney", 600}, {"chips", 9400}});
    EXPECT_EQ(Player(1).Bet, Bet::Raise);
    // The raise from 200 to 600 was a step of 400, so the next must reach 600 + 400.
    EXPECT_EQ(Screen().MinRaise(), 1000);
    Send(GTOC::TURN_START, {{"name", "P2"}});
    EXPECT_EQ(Screen().MyPlayState(), PlayState::None);

    Act(GTOC::ALLIN, 2, 700);
    Send(GTOC::TURN_START, {{"name", "P3"}});
    EXPECT_EQ(Screen().MyPlayState(), PlayState::BookBetting);
    // The all-in is only 100 above the 600. It lifts the minimum by that 100 and leaves the step
    // at 400.
    EXPECT_EQ(Screen().MinRaise(), 1100);
    EXPECT_EQ(Screen().Pot(), 1600);
    EXPECT_FALSE(Screen().IsActivateRaiseBtn());
    EXPECT_FALSE(Screen().IsAllPlayerAllIn());
    Act(GTOC::FOLD, 3, 200);
    // One player with chips left has nobody to bet against, so this counts as everyone being all
    // in.
    EXPECT_TRUE(Screen().IsAllPlayerAllIn());
}

// A choice booked ahead survives only while it still means the same. After a bet, FoldCheck
// shrinks to Fold, and Check and Call are dropped, as their price has changed. Raise outlives a
// bet but not an all-in.
TEST_F(Hand, ABetWithdrawsAStaleChoice) {
    using enum BookBetting;
    const std::tuple<BookBetting, GTOC, BookBetting> cases[] = {
        {FoldCheck, GTOC::BET, Fold}, {Check, GTOC::BET, None}, {Call, GTOC::BET, None},    {Raise, GTOC::BET, Raise},
        {Raise, GTOC::ALLIN, None},   {Call, GTOC::CALL, Call}, {AllIn, GTOC::ALLIN, AllIn}};
    Join(Snapshot("A"));
    Deal();
    for (const auto& [before, gtoc, after] : cases) {
        Registry().SetBookBetting("A", before);
        // The amount is the same in each case, so it is the kind of event that withdraws a choice,
        // not a growing bet.
        Act(gtoc, 2, 600);
        EXPECT_EQ(Registry().GetBookBetting("A"), after);
    }
    // The player's own action uses up the choice, here the AllIn left by the last case.
    Act(GTOC::CALL, 1, 600);
    EXPECT_EQ(Registry().GetBookBetting("A"), None);
}

// An absent bet, a null and the text "null" all count as 0. A real bet comes as JSON inside a
// string.
TEST_F(Hand, AMissingTurnBetIsNoBet) {
    Join(Snapshot("A"));
    const Json players = Json::parse(R"([
        {"name":"P1", "chips":1, "allIn":false, "overChips":5},
        {"name":"P2", "chips":2, "allIn":false, "overChips":5, "turnBet":null},
        {"name":"P3", "chips":3, "allIn":false, "overChips":5, "turnBet":"null"}])");
    Send(GTOC::NEW_ROUND, {{"dealerIndex", 1}, {"sb", 100}, {"bb", 200}, {"ante", 0}, {"playerArray", players}});
    EXPECT_EQ(Screen().CurrentGamePlayer(), 3);
    EXPECT_EQ(Screen().BetMoneyTotal(), 0);

    Json collected = players;
    collected.push_back({{"name", "P3"}, {"chips", 800}, {"overChips", 500}, {"turnBet", R"({"amount":1500})"}});
    Send(GTOC::TIME_ROUND_END, {{"mainPot", 900}, {"sidePot", 300}, {"players", collected}});
    // The entries without a bet are left out. Of the 1500 bet, the 500 in overChips comes back, so
    // 1000 is collected.
    EXPECT_THAT(Screen().TimeRoundEndPlayerInfo, ElementsAre(TimeRoundEndPlayerInfo{SeatNum3, 800, 500, 1000}));
}

TEST_F(Hand, SidePotsAreMergedAndTheWinningCardsSorted) {
    Join(Snapshot("A"));
    Deal();
    Send(GTOC::ADD_PLAYER, SeatEntry(5, 777));
    // The shares arrive out of order. Pots 1 and 2 become one side pot, and the share of player 9,
    // who is not at the table, is dropped.
    End({Share(2, 1, 400), Share(1, 0, 1000), Share(9, 0, 5), Share(1, 2, 200)},
        {Result(1, "AS AD"), Result(2, "QS QD"), Result(3, "", kFolded)});

    EXPECT_THAT(Screen().WinPotInfos, ElementsAre(WinPotInfo{0, {{SeatNum1, 1000}}, false},
                                                  WinPotInfo{1, {{SeatNum2, 400}, {SeatNum1, 200}}, true}));
    EXPECT_EQ(Screen().GameEnd, GameEnd::Normal);
    EXPECT_EQ(Table().MyWinAmount(), 1200);
    EXPECT_THAT(Player(1).FinalHand, ElementsAre("AS", "AD"));
    EXPECT_THAT(Player(1).WinCommunityCards, ElementsAre("KH", "9C", "7D"));
    // The two pocket cards come first, then the board: the aces play with K, 9 and 7, and the last
    // two cards do not.
    EXPECT_THAT(Screen().MyWinHands.ToList(), ElementsAre(true, true, true, true, true, false, false));
    EXPECT_EQ(Player(3).HandRank, "");
    EXPECT_EQ(Player(5).FinalChips, 777);
}

TEST_F(Hand, WithoutASceneAFoldedHandClosesItself) {
    Join(Snapshot("A", {900, 900}));
    Deal();
    Send(GTOC::DEAL_COMMON, {{"roundName", 2}, {"cards", {"KH", "9C", "7D"}}});
    std::vector<double> waits;
    Table().OnEndGame.Add(this, [&](double wait) { waits.push_back(wait); });
    // The end is sent twice but may be announced only once, with no wait. The board stays at three
    // cards, since a folded hand needs no more.
    for (int repeat = 0; repeat < 2; ++repeat) End({Share(1, 0, 400)}, {Result(1, "AS AD"), Result(2, "", kFolded)});

    EXPECT_THAT(waits, ElementsAre(0));
    EXPECT_EQ(Screen().CommunityCards.size(), 3);
    EXPECT_EQ(Screen().GameState(), GameState::PotToPlayer);
    EXPECT_EQ(Screen().CurrentRound(), RoundName::GameEnd);
    EXPECT_EQ(Player(1).FinalChips, 800);
}

TEST_F(Hand, AnAllInRunOutShowsTheOddsStreetByStreet) {
    OpenScene();
    Join(Snapshot("A", {900, 900}));
    Deal();
    End({Share(2, 0, 1800)}, {Result(1, "AS AD", kAllIn), Result(2, "KS KD", kAllIn)});
    // The table is at the end at once; the screen gets there one street with each UpdateHandRank.
    EXPECT_EQ(Table().CurrentRound(), RoundName::GameEnd);
    AwaitOdds();

    // The flop brings a third king, after which the aces need help. Before the last card, 52 - 8 =
    // 44 cards are unseen, and two of them are aces.
    const std::tuple<double, const char*> streets[] = {
        {0.82, "PAIR"}, {0.086, "THREE OF A KIND"}, {2 / 44.0, "THREE OF A KIND"}, {0, "THREE OF A KIND"}};
    for (const auto& [aces, kings] : streets) {
        Screen().UpdateHandRank();
        EXPECT_NEAR(Player(1).Odds.Rate, aces, 0.005);
        EXPECT_EQ(Player(2).Odds.Best, aces < 0.5);
        EXPECT_EQ(Player(2).HandRank, kings);
    }
    EXPECT_EQ(Screen().CurrentRound(), RoundName::GameEnd);
}

TEST_F(Hand, TheRunOutGoesOnWithoutOdds) {
    AllowError("GetOdds");
    OpenScene();
    Join(Snapshot("A", {900, 900}));
    Deal();
    // The second hand's cards are missing, so no odds can be worked out, yet the board must still
    // move on to the flop.
    End({Share(1, 0, 1800)}, {Result(1, "AS AD", kAllIn), Result(2, "", kAllIn)});
    Screen().OnUpdateOddsInfo.Add(this, [] { ADD_FAILURE() << "There are no odds to show"; });
    Screen().UpdateHandRank();
    EXPECT_EQ(Screen().CurrentRound(), RoundName::Flop);
}

TEST_F(Hand, AnOlderOddsTaskReachesNeitherANewerHandNorADeadTable) {
    AllowError("GetOdds");
    const OddsCalculator::Pockets older{{SeatNum1, "ASAD"}, {SeatNum2, "KSKD"}};
    // This calculator is gone at the end of the statement, perhaps before its task has finished.
    OddsCalculator().CalculateForHoldem(RoundName::Deal, older, "KH9C7D4S2H");

    OddsCalculator odds;
    odds.CalculateForHoldem(RoundName::Deal, older, "KH9C7D4S2H");
    // Asking again makes the first task stale, so its result for the deal must not appear even if
    // it arrives later.
    odds.CalculateForHoldem(RoundName::River, {{SeatNum3, "ASQD"}, {SeatNum4, "ADQS"}}, "KH9C7D4S2H");
    AwaitOdds();
    EXPECT_FALSE(odds.GetOdds(RoundName::Deal));
    // Both hold ace and queen, and the board allows no flush, so they split the pot.
    EXPECT_EQ(odds.GetOdds(RoundName::River), (OddsCalculator::Shares{{SeatNum3, 0.5}, {SeatNum4, 0.5}}));
}

}  // namespace
}  // namespace Corvane
