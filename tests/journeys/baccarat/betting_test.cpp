/*
 * Plays whole baccarat rounds and compares the client with the server: payouts, repeated bets,
 * stake limits, the score board and chat. A round is followed by phase, from BetStart through the
 * deal and the result to EndGame, and bets are tapped by the name of their area. Fixed Steps place
 * a check or a picture at a chosen moment within a phase, so they depend on the lengths of the
 * animations.
 */
#include "journeys/baccarat/baccarat_test.h"

namespace Corvane {
namespace {

using testing::Contains;

TEST_F(BaccaratTest, TheChipsEndAtTheSandboxsFiguresWhateverTheResult) {
    // Each tap bets $1. In "tie" the banker bet comes back, Tie pays 8 to 1 and Super6 loses: 800
    // - 100 = 700 cents. In "pair" Banker pays 95 cents after commission and PlayerPair pays 11 to
    // 1: 95 + 1100 = 1195. Points keep only the last digit, so 2, 3 and 5 make 0.
    const struct {
        QString name, player, banker;
        QStringList bets;
        int64_t cents;
        QString points, result, call;
    } hands[]{
        {"win", "4S 5H", "KD 7C", {"Player4", "Player4"}, 200, "9 7", "Player wins", "Player_9_Natural"},
        {"loss", "2S 3H 5D", "KD 2C 4H", {"Player4", "Tie"}, -200, "0 6", "Banker wins · Super 6", "Player_0_Baccarat"},
        {"tie", "KS 7H", "3D 4C", {"Banker4", "Tie", "Super6"}, 700, "7 7", "Tie", "Banker_7"},
        {"pair", "8S 8H", "9D QC", {"Banker4", "PlayerPair"}, 1195, "6 9", "Banker wins", "Pair"},
    };
    Join();
    Picture("watching");
    Tap("sitDown4");
    for (const auto& hand : hands) {
        SCOPED_TRACE(hand.name.toStdString());
        // Taken before any bet, so the difference at the end is the net result, stakes included.
        const int64_t before = Gold();
        Stack(hand.player, hand.banker);
        WaitForPhase(Phase::BCR_BetStart);
        for (const QString& area : hand.bets) Tap(area);
        Step(5);
        Picture(hand.name + "_bets");
        // Player and Banker exclude each other: a bet on one closes the other.
        EXPECT_FALSE(Find(hand.bets[0] == "Player4" ? "Banker4" : "Player4")->isEnabled());
        Tap("complete");
        WaitForPhase(Phase::BCR_DealCardMain);
        // The pair notice is waited for and pictured soon after it appears; the other hands are
        // pictured at a fixed time into the deal.
        if (hand.name == "pair") WaitFor("pair");
        Step(hand.name == "pair" ? 0.4 : 6.2);
        Picture(hand.name + "_opening");

        WaitForPhase(Phase::BCR_Result);
        Step(1);
        Picture(hand.name + "_result");
        EXPECT_EQ(TextOf("PlayerPoint") + ' ' + TextOf("BankerPoint"), hand.points);
        EXPECT_EQ(TextOf("result"), hand.result);
        EXPECT_THAT(sounds, Contains(hand.call));
        // Multiplying before dividing keeps the sum exact in whole numbers: 1195 cents become
        // 11,950,000.
        EXPECT_EQ(Gold() - before, hand.cents * kDollar / 100);

        // Just before the hand's end, which would put any figure right.
        Step(7.9);
        // Stops the test if the phase has already moved on, since the comparison below would then
        // prove nothing.
        ASSERT_EQ(Model().GameState(), Phase::BCR_Result);
        ExpectTheSandboxsChips();
        EXPECT_FALSE(Find("pile"));
        WaitForPhase(Phase::BCR_StartGame);
        EXPECT_FALSE(Find("face") || Find("back"));
    }
}

TEST_F(BaccaratTest, ResetPassAndRebetDoubledOnTheOtherSide) {
    // Chosen before joining; it leads to table B105, which the bets below name.
    cid = 22105;
    JoinAndSit();
    Tap("Player4");
    Step(1);
    Tap("reset");
    EXPECT_EQ(Model().GameState(), Phase::BCR_ResetBet);
    Tap("pass");
    Step(0.1);
    EXPECT_EQ(TextOf("seat4/marks"), "Pass");
    // The reset gave the dollar back, so passing leaves the full stack.
    EXPECT_EQ(TextOf("seat4/stack"), "$12,500");

    Tap("chooseChip");
    Step(0.5);
    Picture("chip_choice");
    Tap("chip2");
    EXPECT_EQ(TextOf("chooseChip"), "$100");
    // WaitForPhase only compares the current phase, so the end of this round is awaited first to
    // make the next BetStart a new one.
    WaitForPhase(Phase::BCR_EndGame);
    WaitForPhase(Phase::BCR_BetStart);
    // The last round was passed, so there is no bet to repeat.
    EXPECT_FALSE(Find("rebetBankerX2")->isEnabled());
    Tap("Player4");
    Tap("Tie");
    Tap("complete");
    WaitForPhase(Phase::BCR_EndGame);

    // Drops the bets tapped earlier, leaving only those that the rebet sends.
    ClearRequests();
    Tap("rebetBankerX2");
    Step(1);
    const auto bets = Requests(CTOS::C_BCR_BET);
    ASSERT_EQ(bets.size(), 2u);
    // The $100 on Player moves to Banker, type 2, and doubles to $200. The $100 on Tie, type 3,
    // doubles but stays on Tie.
    EXPECT_EQ(bets[0], Json({{"tid", "B105"}, {"type", 2}, {"chip", 200 * kDollar}}));
    EXPECT_EQ(bets[1], Json({{"tid", "B105"}, {"type", 3}, {"chip", 200 * kDollar}}));
    EXPECT_FALSE(Find("rebetPlayer")->isEnabled());
    Picture("rebet");
}

TEST_F(BaccaratTest, ABetOutsideTheLimitsOrBeyondTheChipsGivesItsToast) {
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", 50 * kDollar}});
    JoinAndSit();
    Tap("chooseChip");
    // A chip below the minimum is refused on the client, and no request goes out.
    Tap("chip0");
    Tap("Player4");
    ExpectToast(102);
    EXPECT_TRUE(Requests(CTOS::C_BCR_BET).empty());

    Tap("chooseChip");
    Tap("chip3");
    // A chip that is too large is cut down and still sent, with a toast. Tie takes $10, and Player
    // then takes the $40 left of the $50, so Super6 finds nothing to bet and sends no request.
    for (const auto& [area, stake] : {std::pair("Tie", 10), std::pair("Player4", 40)}) {
        Tap(area);
        ExpectToast(103);
        EXPECT_EQ(LastRequest(CTOS::C_BCR_BET).at("chip"), stake * kDollar);
    }
    Tap("Super6");
    ExpectToast(101);
    EXPECT_EQ(Requests(CTOS::C_BCR_BET).size(), 2u);
}

TEST_F(BaccaratTest, TheScoreBoardOpensEachRoundUntilItIsToldNotTo) {
    auto& settings = DataPool::GameSettingInfo::Instance();
    // Undoes the fixture's "off" before joining, so that the first round already opens the board.
    settings.Set(CommonDefine::GameSettingType::Baccarat_AutoOpen, "on");
    Table({{"house", 6}});
    JoinAndSit();
    WaitFor("PopupInGameScoreBoard");
    Tap("Banker4");
    Step(6);
    Picture("score_board");
    EXPECT_TRUE(Model().IsDidBet()) << "the bet areas stay in reach";
    Tap("showDetail");
    Step(0.3);
    Picture("score_board_detail");
    EXPECT_TRUE(Find("derivedRoads") && settings.IsBaccaratShowDetail());
    // Turns the opening off while the board is up. The board still closes at the deal, and the
    // next betting phase, watched for 16 seconds, must not bring it back.
    Tap("autoOpen");

    WaitForPhase(Phase::BCR_DealCardMain);
    WaitUntilGone("PopupInGameScoreBoard", 1);
    Tap("switchRoad");
    WaitForPhase(Phase::BCR_BetStart);
    Step(16);
    Picture("full_table");
    EXPECT_FALSE(Find("PopupInGameScoreBoard"));
}

TEST_F(BaccaratTest, ChatShowsAtTheSendersSeat) {
    JoinAndSit();
    Tap("chat");
    Tap("chat315");
    WaitFor("seat4/macro");
    EXPECT_EQ(TextOf("seat4/macro"), "Go Banker!");
    // The neighbour's name is read from the table, not assumed. The content is JSON held in a
    // string within the event.
    const Json neighbour = Table().at("seats").at(0).at("name");
    PushTableEvent(
        NetEvent::GTOC::CHAT,
        {{"tid", "B101"}, {"chatType", 1}, {"sender", neighbour}, {"toUser", "Ada"}, {"content", R"({"id":101})"}});
    const QPointF landing = Transform::WorldPosition(WaitFor("splash"));
    // The throw has to land on the seat of the player named in toUser. Horizontal and vertical
    // distance are added: 1 and 2 pass, 2 and 2 do not.
    EXPECT_LT((landing - Transform::WorldPosition(Find("seat4/avatar"))).manhattanLength(), 4);
    Picture("chat");
}

}  // namespace
}  // namespace Corvane
