/*
 * Plays through the ways Ada's two hole cards get turned up at a Hold'em table: sliding the top
 * card aside, squeezing, skipping the view, or having it ended by the clock, a fold or a showdown.
 * A test seats her with a card-open mode, deals, and waits for openModeOff, whose presence shows
 * that the opening view is up. It then acts on the view or lets time pass, and checks that
 * cardOpen is gone and the faces lie at her seat.
 */
#include "felt_test.h"
#include "screens/holdem/cards/card_open_modes.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

class CardOpenTest : public FeltTest {
protected:
    /// Bo thinks first, and Ada after him.
    void DealWith(const QString& mode) {
        SitDown({{"players", {Player("Ada", 1, "wait"), Player("Bo", 4, "wait")}}}, mode);
        // Heads-up, the button acts first before the flop, so button 4 starts with Bo and keeps
        // Ada's own turn out of the way of the opening.
        Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 4}});
        WaitFor("openModeOff");
        Step(0.3);
    }

    void ExpectCardsAtTheSeat() {
        EXPECT_FALSE(Find("cardOpen"));
        EXPECT_EQ(FacesIn("myPlace"), "AS TH");
        EXPECT_EQ(TextOf("myPlace/handRank"), "HIGH CARD");
    }
};

TEST_F(CardOpenTest, SlidingTheTopCardAsideOpensTheHand) {
    DealWith("Slide");
    SavePicture("holdem/felt_slide");
    EXPECT_TRUE(Find("slide/hint"));
    EXPECT_FALSE(Find("myPlace/handRank")) << "the rank would give the cards away";

    // The finger lifts 260 units to the right, and about 0.65 s later the view must have handed
    // the cards to the seat.
    Drag({500, 1000}, {760, 1010});
    Step(0.15);
    SavePicture("holdem/felt_slide_aside");
    Step(0.5);
    ExpectCardsAtTheSeat();
}

TEST_F(CardOpenTest, TheSlideHintGoesAtTheFirstMoveNotAtThePress) {
    DealWith("Slide");
    auto* slide = static_cast<Holdem::CardOpenSlide*>(WaitFor("slide"));
    // Press, Drag and Release are called one by one because a whole gesture would leave no frame
    // to look at between touch and move.
    slide->Press({500, 1000});
    StepFrame();
    EXPECT_TRUE(Find("slide/hint")) << "a finger resting on the card";
    slide->Drag({503, 1000});
    StepFrame();
    EXPECT_FALSE(Find("slide/hint"));
    // Three units of movement are enough: the hand opens after the release instead of the card
    // sliding back.
    slide->Release({503, 1000});
    Step(0.5);
    ExpectCardsAtTheSeat();
}

TEST_F(CardOpenTest, ASqueezePlaysOnWhenItIsLetGo) {
    DealWith("Slide");
    Tap("openModeSqueeze");
    EXPECT_FALSE(Find("slide"));
    EXPECT_EQ(DataPool::GameSettingInfo::Instance().CardOpenType(), CommonDefine::CardOpenType::Squeeze);

    // The finger rises 240 units, which brings the squeeze to about 0.4. Nothing touches it after
    // that, so the second that follows has to play the rest.
    Drag({540, 1250}, {540, 1010});
    SavePicture("holdem/felt_squeeze");
    EXPECT_NEAR(WaitFor("squeeze")->property("frame").toDouble(), 0.4, 0.1);
    Step(1);
    ExpectCardsAtTheSeat();
}

TEST_F(CardOpenTest, LeftAloneItOpensAfterTenSeconds) {
    DealWith("Squeeze");
    // DealWith has already used 0.3 s, so the view is checked at about 9.3 s and again at 10.5 s,
    // on either side of the limit.
    Step(9);
    EXPECT_TRUE(Find("squeeze"));
    Step(1.2);
    ExpectCardsAtTheSeat();
}

TEST_F(CardOpenTest, ACardCodeThatNamesNoCardShowsTheBackWhereverTheCardIsDrawn) {
    // The dealer's own private cards are held back for a minute, so the message pushed below is
    // the first to bring them.
    SitDown({{"privateCardsMs", 60'000}, {"players", {Player("Ada", 1, "wait"), Player("Bo", 4, "wait")}}}, "Slide");
    Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 4}});
    // The top card, which the player slides aside, comes as a number.
    PushTableEvent(NetEvent::GTOC::DEAL_PRIVATE, {{"tid", tid}, {"cards", {"AS", 7}}});
    WaitFor("openModeOff");
    Step(0.3);
    SavePicture("holdem/felt_slide_unknown_card");
    const QString back = GameCommon::CardBackName();
    EXPECT_EQ(WaitFor("slide")->property("leftFace").toString(), "CardB_AS");
    EXPECT_EQ(Find("slide")->property("rightFace").toString(), back);

    Tap("openModeSqueeze");
    EXPECT_EQ(WaitFor("squeeze")->property("rightFace").toString(), back);
    // By now both the slide and the squeeze have shown the bad card, yet the problem is logged
    // once.
    EXPECT_EQ(CountLogged("front is null"), 1);
    Tap("openModeOff");
    WaitUntilGone("cardOpen", 1);
    Step(0.5);
    QStringList atTheSeat;
    for (const QQuickItem* card : FindAll("myPlace/card")) atTheSeat << card->property("mainCard").toString();
    EXPECT_THAT(atTheSeat, testing::UnorderedElementsAre("CardB_AS", back));
    EXPECT_THAT(WaitFor("table0")->property("cards").toStringList(), testing::ElementsAre("CardB_AS", back));

    PushTableEvent(NetEvent::GTOC::DEAL_COMMON, {{"tid", tid}, {"roundName", 2}, {"cards", {"ZZ", "-1", "2C"}}});
    StepUntil([&] { return FindAll("board/card").size() == 3; }, 3, "the flop");
    Step(1);
    SavePicture("holdem/felt_unknown_cards");
    QStringList onTheBoard;
    for (const QQuickItem* card : FindAll("board/card")) onTheBoard << card->property("mainCard").toString();
    EXPECT_THAT(onTheBoard, testing::UnorderedElementsAre(back, back, "CardB_2C"));
}

TEST_F(CardOpenTest, AHoldemTableReachedFromAnOmahaTableStillOffersIt) {
    const Json players = {Player("Ada", 1, "wait"), Player("Bo", 4, "wait")};
    const QString omaha = LayTable({{"cid", kOmahaChannel}, {"players", players}});
    // From here on tid names the Hold'em table, so Deal addresses it and not the Omaha table on
    // screen.
    tid = LayTable({{"players", players}});
    Launch();
    StepUntil([] { return HoldemTableManager::Instance().TableCount() == 2 && Model().SetTableInfoCompleted; });
    ASSERT_EQ(Model().TID, omaha) << "the scene is to start on Omaha";
    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, "Slide");
    Tap("table1");
    WaitForTable(tid);

    Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 4}});
    WaitFor("openModeOff");
    EXPECT_TRUE(Find("slide"));
    Step(11);
    ExpectCardsAtTheSeat();
}

TEST_F(CardOpenTest, AShowdownIsNotPlayedBehindIt) {
    SitDown({{"players", {Player("Ada", 1, "wait"), Player("Bo", 4, "call")}}}, "Slide");
    // Heads-up with the button, Ada acts first. Bo calls her whole stack from an equal one, so no
    // further betting can delay the showdown.
    Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 1}});
    WaitFor("openModeOff");
    // While the view is open, the table's button must not give the cards away either.
    const QStringList inSwitchBar = WaitFor("table0")->property("cards").toStringList();
    EXPECT_EQ(inSwitchBar.size(), 2);
    EXPECT_EQ(inSwitchBar.value(0), "Card_Back_Red");
    RaiseToMax();

    WaitFor("PopupInGameShowDown");
    EXPECT_FALSE(Find("cardOpen"));
    EXPECT_FALSE(Find("bookBetting"));
    EXPECT_FALSE(Find("seat4/handRank")) << "Bo's cards are still face down";
    EXPECT_EQ(FacesIn("myPlace"), "AS TH");
    WaitForPhase(GameDefine::GameState::EndGame);
}

TEST_F(CardOpenTest, AFoldEndsItThoughTheHandGoesOn) {
    SitDown({{"players", {Player("Ada", 1, "wait"), Player("Bo", 2, "wait"), Player("Cy", 3, "wait")}}}, "Squeeze");
    // Three-handed, the button is first to act, so Ada can fold at once; Bo and Cy are still in,
    // and the hand does not end.
    Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 1}});
    WaitFor("openModeOff");
    Act("fold");
    WaitUntilGone("cardOpen", 1);
    EXPECT_EQ(FacesIn("myPlace"), "AS TH");
    EXPECT_FALSE(Find("myPlace/handRank"));
}

TEST_F(CardOpenTest, ATurnThatRunsOutFillsTheGaugeAndBlinks) {
    DealWith("Slide");
    Tap("openModeOff");
    QQuickItem* gauge = WaitFor("seat4/turnGauge");
    Step(6.5);
    SavePicture("holdem/felt_turn");
    ExpectCardsAtTheSeat();
    EXPECT_NEAR(gauge->property("fill").toDouble(), 0.5, 0.08);
    StepUntil([&] { return gauge->parentItem()->property("timeOverBlink").toDouble() > 0.9; }, 8);
    WaitUntilGone("seat4/turnGauge", 3);
    EXPECT_EQ(gauge->parentItem()->property("timeOverBlink"), 0);
}

}  // namespace
}  // namespace Corvane
