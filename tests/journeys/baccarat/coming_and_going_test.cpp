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
    EXPECT_EQ(TextOf("cardLeft"), "Cards 294/312");
    WaitFor("shoeNotice", 120);
    EXPECT_EQ(TextOf("shoeNotice"), "Last hand of the shoe");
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
    for (const char* label : {"Leave", "Stay", "Leave"}) {
        PressBack();
        EXPECT_EQ(TextOf("leave"), label);
        Tap("leave");
        WaitUntilGone("PopupInGameMenu");
    }
    EXPECT_TRUE(TextOf("seat4/marks").contains("Leaving"));
    WaitForPhase(Phase::BCR_Result);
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
    StepUntil([&] { return !firstScene; });
    Step(0.5);
    Picture("reconnected");
    EXPECT_EQ(TextOf("seat4/stack"), "$12,499");
    EXPECT_TRUE(Find("Player4")->property("myBetEffect").toBool());

    Tap("exit");
    EXPECT_TRUE(Model().BookExit()) << "the bets are in play";
    Tap("exit");
    WaitForPhase(Phase::BCR_Result);
    WaitFor("seat4/winAmount");
    Picture("paid");
    EXPECT_EQ(TextOf("seat4/winAmount"), "+$2");
    Tap("rebetPlayer");
    EXPECT_EQ(TextOf("seat4/stack"), "$12,500");
}

}  // namespace
}  // namespace Corvane
