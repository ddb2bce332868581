/*
 * Feeds server events straight into the baccarat table's data manager and checks the state it
 * derives from them, with no scene or network in the tests themselves. The fixture joins a table
 * from a sample snapshot in which the player sits at seat 3. Joining again within a test stands
 * for a fresh snapshot, which replaces the hand but keeps what is remembered from earlier hands at
 * that table. The manager is a singleton, so the order of the events within a test matters.
 */
#include "data/player/my_info.h"
#include "support/baccarat_samples.h"
#include "support/client_test.h"
#include "tables/baccarat/baccarat_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using namespace Samples;
using enum NetEvent::GTOC;
using enum NetCommon::BACCARRAT_BET_TYPE;
using enum GameDefine::SeatNum;
using Phase = GameDefine::GameState;
using Stake = BaccaratDataManager::Stake;

class BaccaratModel : public ClientTest {
protected:
    BaccaratModel() {
        // Set before the join, so that the player is known by the time the snapshot's seats are
        // read.
        DataPool::MyInfo::Instance().UserKey = "me";
        Join();
    }

    void Join(const Json& snapshot = BaccaratSnapshot()) { table.Apply(BACCARRAT_GAME_INFO, snapshot); }
    void OpenBetting() { table.Apply(BCR_TIME_BET_START, {}); }
    void Deal() { table.Apply(BCR_DEAL_CARD_MAIN, BaccaratHand(100).at("hand")); }

    BaccaratDataManager& table = BaccaratDataManager::Instance();
};

TEST_F(BaccaratModel, ASnapshotBringsTheHandUnlessItIsOver) {
    Join(BaccaratSnapshot(BaccaratHand(103)));
    EXPECT_EQ(table.MySeatNum(), SeatNum3);
    EXPECT_EQ(table.SideOf(main_banker).Cards, QStringList({"KD", "7C"}));
    EXPECT_TRUE(table.IMLeader(table.SideOf(main_player)));
    EXPECT_EQ(table.SideOf(main_banker).Leader, SeatNum5);
    EXPECT_TRUE(table.IsMyBetArea(SeatNum3, main_player));
    EXPECT_FALSE(table.IsEnableLeaveTable()) << "the bets are in play, though no phase has been announced";

    // Round 200 counts as over: its cards are not taken, and the player may leave.
    Join(BaccaratSnapshot(BaccaratHand(200)));
    EXPECT_TRUE(table.SideOf(main_banker).Cards.isEmpty());
    EXPECT_TRUE(table.IsEnableLeaveTable());

    Join({{"table", "none"}});
    EXPECT_FALSE(table.SetTableInfoCompleted);
}

// The amount allowed is the least of the request, the chips and what the maximum of 10,000 leaves.
// With 8000 staked that is 2000, or 1000 if there are no more chips. The flag is true only if the
// request passes uncut.
TEST_F(BaccaratModel, AStakeIsCutToTheMaximumAndToTheChips) {
    const struct {
        int64_t staked, chips, amount;
        Stake expected;
    } cases[]{{8000, 20'000, 5000, {false, 2000}}, {8000, 1000, 5000, {false, 1000}},
              {10'000, 900, 1, {false, 0}},        {0, 3000, 5000, {false, 3000}},
              {5000, 5000, 5000, {true, 5000}},    {0, 20'000, 10'001, {false, 10'000}}};
    for (const auto& [staked, chips, amount, expected] : cases) {
        // The event tells the whole stake on the area, not an addition. If the 8000 of the first
        // two cases added up, nothing would be left to bet in the second.
        table.Apply(BCR_BET, BaccaratBet(3, 2, staked, chips));
        EXPECT_EQ(table.CheckBetMaxLimit(main_banker, amount), expected) << staked << ' ' << chips;
    }
    EXPECT_EQ(table.CheckBetMaxLimit(side_tie, 5000), (Stake{false, 1000}));

    table.Apply(BCR_BET, BaccaratBet(3, 2, 1000, 500));
    // The 1000 already staked counts towards the minimum, so one more chip will do, while 999 on
    // an empty area falls short.
    EXPECT_TRUE(table.CheckBetMinLimit(main_banker, 1));
    EXPECT_FALSE(table.CheckBetMinLimit(main_player, 999));
    // With 500 chips left the player cannot open a main bet. The banker area already holds enough,
    // and a side bet needs less.
    EXPECT_TRUE(table.IsLackOfChip(main_player));
    EXPECT_FALSE(table.IsLackOfChip(main_banker) || table.IsLackOfChip(side_tie));

    table.MainMinBet = 25;
    table.MainMaxBet = 35;
    // Side limits are a tenth of the main ones, with halves rounded to the even number: 2.5 gives
    // 2 and 3.5 gives 4.
    EXPECT_EQ(std::pair(table.SideMinBet(), table.SideMaxBet()), std::pair(2L, 4L));
}

TEST_F(BaccaratModel, CompletesAndPassesCountWhileBettingIsOpen) {
    for (const auto& [phase, counts] : {std::pair(Phase::BCR_BetStart, true), std::pair(Phase::BCR_ResetBet, true),
                                        std::pair(Phase::BCR_BetEnd, false)}) {
        // A new snapshot clears the marks of the phase before, which would otherwise make the last
        // case pass or fail for the wrong reason.
        Join();
        table.SetGameState(phase);
        table.Apply(BCR_BET_COMPLETE, {{"seatNum", 5}});
        table.Apply(BCR_BET_PASS, {{"seatNum", 3}});
        EXPECT_EQ(table.PlayerInfos.At(SeatNum5).Ready, counts);
        EXPECT_EQ(table.IsBetComplete(), counts);
    }
}

TEST_F(BaccaratModel, PassingIsLimitedByChannelShoeAndCount) {
    TableFocus::Current().SetCID("22104");
    EXPECT_TRUE(table.CanPass());
    table.Apply(BCR_START_GAME, {{"gameid", "B1-5"}, {"shoeHandCount", 4}});
    EXPECT_FALSE(table.CanPass());
    TableFocus::Current().SetCID("22105");
    EXPECT_TRUE(table.CanPass());
    EXPECT_EQ(table.Grade(), 2);

    // The check at the top sees none, one and two passes in a row, so the third is still allowed
    // and the fourth is not.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_TRUE(table.IsPassUnlock());
        OpenBetting();
        table.Apply(BCR_BET_PASS, {{"seatNum", 3}});
        Deal();
    }
    // A snapshot of the same table does not clear the count of passes; a hand dealt with a bet on
    // it does.
    Join();
    EXPECT_FALSE(table.IsPassUnlock());
    table.Apply(BCR_BET, BaccaratBet(3, 1, 1000));
    Deal();
    EXPECT_TRUE(table.IsPassUnlock());
}

// The round decides how many cards are open. The player's cards give 4, then 4 + 5 = 9, then 16,
// of which the last digit 6 counts. The queen adds nothing and the ace one, so the banker goes
// from 2 to 3.
TEST_F(BaccaratModel, APointCountsTheCardsThatAreOpen) {
    const struct {
        int round, player, banker;
    } cases[]{{100, 0, 0}, {101, 4, 0}, {102, 9, 0}, {106, 9, 2}, {110, 9, 2}, {112, 6, 2}, {114, 6, 3}};
    for (const auto& [round, player, banker] : cases) {
        Join(BaccaratSnapshot(BaccaratHand(round, {"4S", "5H", "7D"}, {"2D", "QC", "AC"})));
        EXPECT_EQ(table.GetCardSum(main_player), player) << round;
        EXPECT_EQ(table.GetCardSum(main_banker), banker) << round;
    }
    table.Apply(BCR_CARD_OPEN_BANKER_3, {{"cards", {"2D", "QC", "AC"}}});
    EXPECT_EQ(table.SideOf(main_banker).Cards.size(), 3) << "a repeated third card";
}

TEST_F(BaccaratModel, ATieReturnsTheMainStakeAndPaysTheSideBet) {
    table.Apply(BCR_BET, BaccaratBet(3, 1, 1000, 19'000));
    table.Apply(BCR_BET, BaccaratBet(3, 3, 100, 18'900));
    table.Apply(BCR_BET, BaccaratBet(3, 6, 100, 18'800));
    const char* result = R"({"seatNum":3,"totalInChip":1200,"totalGetChip":700,"resultArr":[
        {"type":1,"resultChip":0},{"type":3,"resultChip":800},{"type":6,"resultChip":-100}]})";
    const Json tie = {{"seq", 1}, {"m_type", 0}, {"m_val", 6}, {"pair_p", false}, {"pair_b", false}};
    table.Apply(BCR_RESULT, {{"fortuneResult", tie}, {"results", {result}}});

    // The 18,800 chips left after betting grow by the 1200 staked and the net result of 800 - 100
    // = 700.
    EXPECT_EQ(table.MyGameChip(), 20'700);
    // The tie bet counts with its stake, 800 + 100; the returned main stake is no win.
    EXPECT_EQ(table.MyPlayerInfo()->TotalWinAmount, 900);
    EXPECT_EQ(table.MyPlayerInfo()->TieBetArea, main_player);
    EXPECT_TRUE(table.IsWinBettingArea(SeatNum3, main_player));
    EXPECT_FALSE(table.IsWinBettingArea(SeatNum3, side_super6));
    EXPECT_EQ(table.ResultSound(), CommonDefine::Sound::Win);
}

// One result still fits in 64 bits, but adding its stake already passes the largest value, before
// the other 999 are counted. The total has to stop at the limit instead of wrapping to a negative
// number.
TEST_F(BaccaratModel, AnAbsurdWinAddsUpToTheLargestAmount) {
    table.Apply(BCR_BET, BaccaratBet(3, 3, 10'000'000'003'000'000));
    Json result = {{"seatNum", 3}, {"totalInChip", 0}, {"totalGetChip", 0}};
    for (int i = 0; i < 1000; ++i)
        result["resultArr"].push_back({{"type", 3}, {"resultChip", 9'220'000'002'766'000'000}});
    const Json tie = {{"seq", 1}, {"m_type", 0}, {"m_val", 6}, {"pair_p", false}, {"pair_b", false}};
    table.Apply(BCR_RESULT, {{"fortuneResult", tie}, {"results", {result.dump()}}});
    EXPECT_EQ(table.MyPlayerInfo()->TotalWinAmount, std::numeric_limits<int64_t>::max());
}

TEST_F(BaccaratModel, ThePreviousBetsAreKeptForTheirTableOnly) {
    table.Apply(BCR_BET, BaccaratBet(3, 3, 100));
    table.Apply(BCR_BET, BaccaratBet(3, 2, 1000));
    Deal();
    Join();
    EXPECT_EQ(table.PrevTotalBet(), 1100);
    EXPECT_EQ(table.PrevMainBetAmount(), 1000);

    // Joining another table drops the remembered bets, and coming back does not restore them.
    Json elsewhere = BaccaratSnapshot();
    elsewhere["table"]["tid"] = "B2";
    Join(elsewhere);
    Join();
    EXPECT_EQ(table.PrevTotalBet(), 0);
}

TEST_F(BaccaratModel, EventsForTheWrongSeatAreLoggedAndIgnored) {
    AllowError("SeatNum");
    OpenBetting();
    for (const auto gtoc : {BCR_BET, BCR_BET_RESET, BCR_BET_COMPLETE, BCR_BET_PASS, REMOVE_PLAYER}) {
        table.Apply(gtoc, BaccaratBet(7, 1, 1000));
    }
    // Seat 3 is taken, so the newcomer must not displace the player.
    table.Apply(ADD_PLAYER, BaccaratSeat(3, "intruder"));
    EXPECT_EQ(CountLogged("Error SeatNum7"), 5);
    EXPECT_EQ(table.CurrentSitDownPlayer(), 2);
    EXPECT_EQ(table.MySeatNum(), SeatNum3);
}

}  // namespace
}  // namespace Corvane
