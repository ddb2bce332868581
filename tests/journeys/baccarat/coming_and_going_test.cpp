/*
 * Plays baccarat hands against the sandbox and checks joining, the end of a shoe, leaving,
 * reconnecting and moving tables. Where the outcome matters, Stack fixes the cards, so points and
 * payouts can be worked out beforehand. A journey joins, often bets from seat 4, steps time until
 * a phase or item appears, then compares the screen with the requests sent and the sandbox's own
 * state. A bet that has been completed stays in play whatever the player does next, while one that
 * has not is taken back on leaving.
 */
#include "flow/game/game_manager.h"
#include "foundation/popups.h"
#include "journeys/baccarat/baccarat_test.h"
#include "protocol/messages/tournament.h"

namespace Corvane {
namespace {

TEST_F(BaccaratTest, JoiningInMidHandShowsTheTableAsItStands) {
    Stack("4S 3H", "KD 6C");
    Table({{"running", true}});
    while (Table().at("table").at("game").value("currentRound", 0) != 108) Step(0.5);
    Join();
    Step(0.5);
    // Player has 4 + 3 = 7 and Banker 0 + 6 = 6, as a king counts nothing. Both stand, so the two
    // texts join to "76" and four cards lie open.
    EXPECT_EQ(TextOf("PlayerPoint") + TextOf("BankerPoint"), "76");
    EXPECT_EQ(FindAll("face").size(), 4);
    EXPECT_GE(FindAll("pile").size(), 2);
    Picture("joined_mid_hand");

    WaitForPhase(Phase::BCR_Result);
    Step(8.9);
    ExpectTheSandboxsChips();
    EXPECT_FALSE(Find("pile"));
}

TEST_F(BaccaratTest, TheShoeEndsWithALastHandAndAShuffle) {
    Table({{"cardsLeft", 18}});
    Join();
    // The label counts the cards already gone from the shoe: 312 - 18 = 294.
    EXPECT_EQ(TextOf("cardLeft"), "Cards 294/312");
    WaitFor("shoeNotice", 120);
    EXPECT_EQ(TextOf("shoeNotice"), "Last hand of the shoe");
    // The shuffle is announced in the same item, so this notice must go first, or the next wait
    // for it would end at once.
    WaitUntilGone("shoeNotice");
    EXPECT_GT(Model().ScoreBoardInfo.BigRoadCount(), 0);

    WaitFor("shoeNotice", 120);
    Step(1);
    Picture("shuffling");
    EXPECT_EQ(TextOf("shoeNotice"), "Shuffling…");
    EXPECT_EQ(TextOf("cardLeft"), "Cards 0/312");
    WaitForPhase(Phase::BCR_Result);
    Tap("miniBoard");
    EXPECT_EQ(TextOf("round"), "Round 01");
}

TEST_F(BaccaratTest, ABookedExitLeavesAfterTheHand) {
    JoinAndSit();
    Tap("Banker4");
    Tap("complete");
    // The button toggles the booking and its label names what the next tap does. Three taps leave
    // the exit booked.
    for (const char* label : {"Leave", "Stay", "Leave"}) {
        PressBack();
        EXPECT_EQ(TextOf("leave"), label);
        Tap("leave");
        WaitUntilGone("PopupInGameMenu");
    }
    EXPECT_TRUE(TextOf("seat4/marks").contains("Leaving"));
    WaitForPhase(Phase::BCR_Result);
    // Booking sends nothing to the table by itself; the request to leave must not go out before
    // the hand is over.
    EXPECT_TRUE(Requests(CTOS::C_LEAVE_TABLE).empty());

    WaitForLobby();
    EXPECT_EQ(Requests(CTOS::C_LEAVE_CHANNEL).size(), 1u);
    EXPECT_FALSE(Model().SetTableInfoCompleted);
}

TEST_F(BaccaratTest, InFromTheGoldLobbyAndOutAgainWithTheBetsTakenBack) {
    Tap("baccarat");
    Tap("goldTableList/join");
    Tap("sitDown4");
    Tap("Banker4");
    // The bet has not been completed at this point. Clearing here makes the first three names
    // below those of the exit: bets back, table, channel.
    ClearRequests();
    Tap("exit");
    WaitForLobby();
    EXPECT_EQ(RequestNames().mid(0, 3), QStringList({"C_BCR_BET_RESET", "C_LEAVE_TABLE", "C_LEAVE_CHANNEL"}));
    WaitFor("goldTableList");
    EXPECT_EQ(Gold(), 12'500 * kDollar);
}

TEST_F(BaccaratTest, AcceptingATournamentLeavesForItAfterTheHand) {
    const Json mttID = Control({{"cmd", "tournament.create"}, {"startInMs", 75'000}}).at("mtt_id");
    Step(2);
    ReplyTo<TOURNAMENT::TournamentReg>(mttID.get<uint32_t>(), 0, 0);
    CommonUtil::HideCurrentVisiblePopup();
    JoinAndSit();
    Tap("Banker4");
    Tap("complete");
    Tap("PopupTwoButton/right");
    WaitForPhase(Phase::BCR_Result);
    // Accepting in mid-hand books the exit rather than leaving at once, so the bet is still
    // settled.
    EXPECT_TRUE(Model().BookExit());
    StepUntil([&] { return SceneManager::Instance().ActiveSceneName() != "Baccarat"; });
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), "Holdem");
}

TEST_F(BaccaratTest, AfterADroppedConnectionThePlayerIsBackWithTheirBets) {
    JoinAndSit();
    Stack("4S 5H", "KD 7C");
    Tap("Player4");
    Tap("complete");
    WaitForPhase(Phase::BCR_DealCardMain);
    const QPointer<QQuickItem> firstScene = SceneManager::Instance().ActiveScene();
    DropConnection();
    // The QPointer turns null once the old scene is destroyed. Without this wait the checks below
    // could find items of the scene that is going away.
    StepUntil([&] { return !firstScene; });
    Step(0.5);
    Picture("reconnected");
    EXPECT_EQ(TextOf("seat4/stack"), "$12,499");
    EXPECT_TRUE(Find("Player4")->property("myBetEffect").toBool());

    Tap("exit");
    EXPECT_TRUE(Model().BookExit()) << "the bets are in play";
    // The second tap takes the booking back, since the payout and the rebet below need the player
    // still at the table.
    Tap("exit");
    WaitForPhase(Phase::BCR_Result);
    WaitFor("seat4/winAmount");
    Picture("paid");
    // Player wins 9 to 7 with $1 staked: $12,500 - 1 = $12,499, and the $2 is the stake plus equal
    // winnings. Rebetting from $12,501 gives $12,500.
    EXPECT_EQ(TextOf("seat4/winAmount"), "+$2");
    Tap("rebetPlayer");
    EXPECT_EQ(TextOf("seat4/stack"), "$12,500");
}

TEST_F(BaccaratTest, MovingLeadsToAnotherTableOfTheChannelSeatedAndWithTheBetsInPlayPaid) {
    JoinAndSit();
    const QString left = GameManager::Instance().TID();
    Stack("4S 5H", "KD 7C");
    Tap("Player4");
    Tap("complete");
    WaitForPhase(Phase::BCR_DealCardMain);

    PressBack();
    Step(0.5);
    Picture("menu");
    EXPECT_EQ(TextOf("PopupInGameMenu/last"), "Move to another table");
    ClearRequests();
    Tap("PopupInGameMenu/last");
    WaitUntilGone("PopupInGameMenu");
    EXPECT_EQ(LastRequest(CTOS::C_WAIT_MOVE_TABLE).at("cid"), "22101");
    // The new table id alone is not enough; the table's data must have arrived too before the
    // scene can be checked.
    StepUntil([&] { return GameManager::Instance().TID() != left && Model().SetTableInfoCompleted; }, 30,
              "the other table");
    WaitFor("seat4");
    Step(1);
    Picture("moved");
    EXPECT_EQ(FindAll("back").size() + FindAll("face").size(), 0u) << "a card of the table left";
    EXPECT_FALSE(Find("pile")) << "a bet of the table left";

    const QString tid = GameManager::Instance().TID();
    EXPECT_EQ(GameManager::Instance().CID(), "22101");
    EXPECT_TRUE(Model().IsSitTable());
    const Json there = Control({{"cmd", "baccarat"}, {"tid", tid}});
    ASSERT_TRUE(std::ranges::any_of(there.at("seats"), [](const Json& seat) { return seat.at("name") == "Ada"; }));
    const Json before = Control({{"cmd", "baccarat"}, {"tid", left}});
    // The seat may still be listed while its bet is in play, but then it must be marked as
    // leaving.
    EXPECT_FALSE(std::ranges::any_of(before.at("seats"), [](const Json& seat) {
        return seat.at("name") == "Ada" && !seat.at("isLeave").get<bool>();
    })) << "the table left keeps only the bets in play";

    // The hand at the table left plays out without the player, and pays the bet all the same.
    StepUntil([&] { return Gold() == 12'501 * kDollar; }, 60, "the bet's winnings");
    WaitForPhase(Phase::BCR_EndGame);
    Step(1);
    // News of the hand at the old table must not pull the client back to it.
    EXPECT_EQ(GameManager::Instance().TID(), tid);
    ExpectTheSandboxsChips(tid);
}

TEST_F(BaccaratTest, ARefusedMoveLeavesThePlayerWhereTheySit) {
    JoinAndSit();
    const QString tid = GameManager::Instance().TID();
    RefuseNext(CTOS::C_WAIT_MOVE_TABLE, NetError::CODE::INGAME_INVALID_REQ);
    PressBack();
    Tap("PopupInGameMenu/last");
    Step(1);
    EXPECT_FALSE(Find("PopupLoading")) << "long before it would hide by itself";
    EXPECT_EQ(GameManager::Instance().TID(), tid);
    EXPECT_TRUE(Model().IsSitTable());
    EXPECT_TRUE(Model().SetTableInfoCompleted);
}

}  // namespace
}  // namespace Corvane
