/*
 * Plays whole hands, many with a scripted deck, and compares what the felt shows with amounts
 * worked out beforehand or stacks read from the dealer. A test seats players with fixed habits,
 * deals, and steps the clock until some item or state appears, so the order of the waits follows
 * the order of the animations. Some hands break the usual flow with late cards, a dropped
 * connection or a reply meant for another table, and must still reach the right result.
 */
#include "engine/clock.h"
#include "engine/stage.h"
#include "felt_test.h"
#include "flow/game/sequence_game.h"
#include "screens/holdem/cards/river_card_ani.h"

namespace Corvane {
namespace {

using GameDefine::GameState;

// The board has no pair, no three cards of a suit and no room for a straight, so pairs and sets
// made with the hole cards decide the hands below.
const Json kBoard = {"2C", "7D", "KD", "9S", "4H"};

TEST_F(FeltTest, AThreeWayAllInShowsOddsAndPaysEachPotInTurn) {
    // Stacks of 50, 20 and 80 make a main pot of 3 x 20 = 60 and a side pot of 2 x 30 = 60 between
    // Ada and Cy; the last 30 of Cy's stack is matched by nobody.
    SitDown({{"players", {Player("Ada", 1, "allin", 50), Player("Bo", 3, "allin", 20), Player("Cy", 5, "allin", 80)}}});
    Deal({{"hands", {{"Ada", {"AS", "AH"}}, {"Bo", {"KS", "KH"}}, {"Cy", {"QS", "QH"}}}}, {"board", kBoard}});

    WaitFor("seat1/odds");
    Step(0.2);
    EXPECT_EQ(TextOf("mainPot/amount"), "Pot $60");
    EXPECT_EQ(TextOf("sidePot/amount"), "Side $60");
    EXPECT_EQ(TextOf("seat5/stack"), "$30") << "the uncalled part has come back";
    EXPECT_NEAR(TextOf("seat1/odds").chopped(1).toInt(), 68, 2);

    StepUntil([&] { return FacesIn("board") == "2C 7D KD"; });
    Step(0.6);
    SavePicture("holdem/felt_all_in_flop");
    EXPECT_NEAR(TextOf("seat3/odds").chopped(1).toInt(), 91, 2);
    WaitFor("riverReveal");
    // Ten cards are known, so 42 may still come. Only the two remaining aces beat Bo's three
    // kings: 40 / 42 is 95.2%, which allows an exact check.
    EXPECT_EQ(TextOf("seat3/odds"), "95%");
    Step(2.6);
    SavePicture("holdem/felt_river");

    WaitFor("handResult");
    SavePicture("holdem/felt_main_pot");
    EXPECT_EQ(TextOf("handResult"), "THREE OF A KIND");
    EXPECT_EQ(FacesIn("place3", true), "KH KS");
    EXPECT_EQ(FacesIn("board", true), "7D 9S KD");
    EXPECT_EQ(FacesIn("myPlace", true), "");
    EXPECT_TRUE(Find("seat3/winner"));
    EXPECT_TRUE(Find("seat3/odds")) << "the odds stay beside the winner mark";

    WaitFor("seat3/winAmount");
    EXPECT_EQ(TextOf("seat3/winAmount"), "+$60");
    EXPECT_EQ(TextOf("sidePot/amount"), "Side $60");
    // The pots are paid one after the other: the lit cards move from Bo's kings to Ada's aces when
    // the side pot's turn comes.
    WaitFor("seat1/winAmount");
    Step(0.3);
    SavePicture("holdem/felt_side_pot");
    EXPECT_EQ(FacesIn("myPlace", true), "AH AS");
    EXPECT_EQ(FacesIn("place3", true), "");
    EXPECT_EQ(TextOf("seat1/stack"), "$0") << "not before the amount has risen";
    Step(2);
    ExpectTheDealersStacks();
    EXPECT_EQ(FindAll("odds").size(), 3);

    bool cleared = false;
    Model().OnResetPlayerInfo.Add(this, [&] { cleared = true; });
    Command("poker.hold", {{"on", false}});
    StepUntil([&] { return cleared; }, 30, "the next hand");
    EXPECT_FALSE(Find("odds"));
}

TEST_F(FeltTest, TheRiverCreepsOutOnItsDiagonalAndItsCoverSlidesAwayUnderTheMask) {
    SitDown({{"players", {Player("Ada", 1, "call"), Player("Bo", 2, "call")}}});
    Deal({{"board", kBoard}});
    auto* river = static_cast<Holdem::RiverCardAni*>(WaitFor("riverReveal", 120));
    const Uptime shown = Clock::Now();
    QQuickItem* front = river->front();
    QQuickItem* back = river->back();
    QQuickItem* mask = Find("riverReveal/mask");
    ASSERT_TRUE(mask);
    ASSERT_EQ(back->childItems().size(), 1);

    // Under the mask, the card and its cover are cut exactly where they leave the felt between the bars.
    const QRectF felt(0, 170, 1080, 1530);
    // Maps an item to canvas units, where a tilted card is measured by the upright rectangle
    // around it, so card, cover, mask and felt can be compared.
    const auto box = [](QQuickItem* item) {
        return item->mapRectToItem(Stage::Instance().Canvas(), item->boundingRect());
    };
    QString firstCut;
    int maskedFrames = 0;
    // Works only while the mask clips. It counts those frames and keeps the details of the first
    // bad one, so a long animation yields a single message.
    const auto expectCutOnlyOffTheFelt = [&] {
        if (!mask->clip()) return;
        if (++maskedFrames; !firstCut.isEmpty()) return;
        // Half a unit of slack on each side absorbs rounding. The shrink by 1 further down takes
        // that slack back, and half a unit more, before the window is held against the felt.
        const QRectF window = box(mask).adjusted(-0.5, -0.5, 0.5, 0.5);
        QList<std::pair<const char*, QRectF>> parts{{"the cover", box(back->childItems().front())}};
        const QList<QQuickItem*> card = river->cardPos()->childItems();
        if (front->isVisible() && !card.empty()) parts.append({"the card", box(card.front())});
        if (!felt.contains(window.adjusted(1, 1, -1, -1))) firstCut = "the window reaches off the felt";
        for (const auto& [name, part] : parts) {
            // Only the part over the felt, y from 170 to 1700, has to be inside the window; what
            // hangs over the bars or the screen's edge may be cut.
            if (!window.contains(part & felt)) {
                firstCut = Format(
                    "{0} is cut on the felt {1:.2f} s in: its box {2:.0f}, {3:.0f} to {4:.0f}, {5:.0f}; "
                    "the window {6:.0f}, {7:.0f} to {8:.0f}, {9:.0f}",
                    name, ToSeconds(Clock::Now() - shown), part.left(), part.top(), part.right(), part.bottom(),
                    window.left(), window.top(), window.right(), window.bottom());
            }
        }
    };

    // The comma runs the check at each poll before the stop condition is read.
    StepUntil([&] { return expectCutOnlyOffTheFelt(), front->rotation() != 0; }, 6, "the tilt");
    // Blown up in 0.3 s, then 72 units up and to the right at 25 a second.
    EXPECT_NEAR(ToSeconds(Clock::Now() - shown), 0.3 + std::hypot(50, 52) / 25, 0.1);
    // The move takes 72.1 / 25 = 2.9 s, which with the blow-up puts the tilt at about 3.2 s. The
    // tilt follows the move, so the card must already be at its end point.
    EXPECT_NEAR(front->x(), 50, 0.5);
    EXPECT_NEAR(front->y(), -52, 0.5);

    StepUntil([&] { return expectCutOnlyOffTheFelt(), front->rotation() <= -21.9; }, 1, "the whole tilt");
    SavePicture("holdem/felt_river_tilted");
    StepUntil([&] { return expectCutOnlyOffTheFelt(), back->x() >= 99.9; }, 2, "the cover's slide");
    EXPECT_EQ(back->opacity(), 1);
    EXPECT_TRUE(mask->clip());
    EXPECT_GT(box(back->childItems().front()).right(), felt.right()) << "the cover has slid off the felt";
    StepUntil([&] { return expectCutOnlyOffTheFelt(), !Find("riverReveal"); }, 2, "the reveal's end");
    EXPECT_EQ(firstCut, "");
    // Without masked frames firstCut would stay empty and prove nothing.
    EXPECT_GT(maskedFrames, 100);
    EXPECT_EQ(FacesIn("board"), "2C 4H 7D 9S KD");
}

TEST_F(FeltTest, AFlipTurnsAtTheTweensOwnPace) {
    SitDown({{"players", {Player("Ada", 1, "wait"), Player("Bo", 2, "wait")}}});
    Deal();
    auto* card = static_cast<Holdem::Card*>(WaitFor("myPlace/card"));
    Step(0.5);
    card->Flip(true, 0.2);
    // A linear turn would stand at 45 of its 90 degrees after 0.1 of 0.2 s, so more than 60 needs
    // the easing.
    Step(0.1);
    // Easing out, the card is well past the middle of its quarter turn half-way through it.
    EXPECT_GT(card->property("flip").toDouble(), 60);
}

TEST_F(FeltTest, ASplitPotReachesBothWinnersTogether) {
    SitDown({{"players", {Player("Ada", 1, "call"), Player("Bo", 2, "call"), Player("Cy", 4, "call")}}});
    // Ada and Bo both make a pair of kings with an ace beside it, and Cy has no pair. Three calls
    // of $1 make $3, or $1.50 for each winner.
    Deal({{"hands", {{"Ada", {"AS", "KH"}}, {"Bo", {"AH", "KS"}}, {"Cy", {"3S", "5H"}}}}, {"board", kBoard}});

    WaitFor("winAmount", 120);
    Step(0.3);
    SavePicture("holdem/felt_split_pot");
    EXPECT_EQ(TextOf("seat1/winAmount"), "+$1.50");
    EXPECT_EQ(TextOf("seat2/winAmount"), "+$1.50");
    EXPECT_FALSE(Find("seat4/winAmount"));
    Step(2);
    ExpectTheDealersStacks();
}

// The dealer may close a round a moment after its last call, whose chips have landed by then.
TEST_F(FeltTest, ACallThatLandsBeforeTheRoundEndsIsStillSwept) {
    Json ada = Player("Ada", 1, "wait");
    // Seat 4 has the button, so Cy calls $1, Ada completes her blind, and Bo raises by 2 to 3. Cy
    // and Ada call again, which makes 3 x 3 = 9. On the flop Ada has no listed action left and
    // falls back to waiting.
    ada["actions"] = {"call", "call"};
    Json bo = Player("Bo", 2, "call");
    bo["actions"] = {"raise 2000000"};
    SitDown({{"roundEndMs", 1500}, {"players", {ada, bo, Player("Cy", 4, "call")}}});
    Deal({{"board", kBoard}, {"button", 4}});

    StepUntil([] { return Model().CurrentCallAmount == 3 * kDollar; }, 30, "the raise");
    // By this phase the last call is in, while the dealer holds the round open for another 1.5 s.
    WaitForPhase(GameState::BettingComplete_NotCurrentTurn);
    StepUntil([] { return Model().CurrentTurn() == GameDefine::SeatNum::NOTSEATED; }, 30, "the round's end");
    // Ada, the first to act on the flop, waits: nothing but the round's end can release the sweep.
    StepUntil([&] { return FacesIn("board") == "2C 7D KD"; }, 2, "the flop");
    EXPECT_EQ(TextOf("onlyPot/amount"), "Pot $9");
}

TEST_F(FeltTest, HoleCardsThatComeAfterTheDealAreTurnedUpOnArrival) {
    SitDown({{"privateCardsMs", 1500}, {"players", {Player("Ada", 1, "wait"), Player("Bo", 4, "wait")}}});
    Deal({{"hands", {{"Ada", {"AS", "TH"}}}}, {"button", 4}});
    Step(0.5);
    EXPECT_EQ(FindAll("myPlace/card").size(), 2);
    EXPECT_EQ(FacesIn("myPlace"), "") << "there is nothing to show yet";

    StepUntil([&] { return FacesIn("myPlace") == "AS TH"; }, 2, "the player's cards");
    EXPECT_EQ(TextOf("myPlace/handRank"), "HIGH CARD");
}

TEST_F(FeltTest, OmahaOpensFourCardsAtOnceAndLightsTwoOfThem) {
    // Slide is asked for on purpose: the opening view must not appear for a four-card hand.
    SitDown({{"cid", kOmahaChannel}, {"players", {Player("Ada", 1, "call"), Player("Bo", 4, "call")}}}, "Slide");
    Deal({{"hands", {{"Ada", {"KS", "KH", "3D", "5C"}}, {"Bo", {"AS", "AH", "JD", "3C"}}}}, {"board", kBoard}});
    Step(1);
    EXPECT_FALSE(Find("cardOpen"));
    EXPECT_EQ(FacesIn("myPlace"), "3D 5C KH KS");

    WaitFor("handResult", 120);
    EXPECT_EQ(FacesIn("place9"), "3C AH AS JD");
    // Omaha plays exactly two hole cards with three from the board: Ada's kings with KD, 9S and 7D
    // beat Bo's pair of aces.
    EXPECT_EQ(FacesIn("myPlace", true), "KH KS");
    EXPECT_EQ(FacesIn("board", true), "7D 9S KD");
}

TEST_F(FeltTest, AnotherTablesLeaveReplyDoesNotFreezeTheHand) {
    SitDown({{"players", {Player("Ada", 1, "allin"), Player("Bo", 4, "allin")}}});
    Deal();
    WaitFor("odds");
    // The table's own registry entry is untouched, as when a table in the background is left.
    SequenceGame::Instance().Callback().RaiseCallback("OnLeaveTable", {{"data", {{"cid", "10101"}, {"tid", "other"}}}});
    // If the foreign reply stopped this table's flow, EndGame would not be reached and the wait
    // would time out.
    WaitForPhase(GameState::EndGame);
}

TEST_F(FeltTest, AReconnectionInMidHandRebuildsTheTableAndTheHandGoesOn) {
    Json ada = Player("Ada", 1, "call");
    Json bo = Player("Bo", 2, "call");
    bo["actions"] = {"call", "raise 3000000"};
    SitDown({{"players", {ada, bo, Player("Cy", 4, "call")}}});
    // With the button at seat 1, Bo and Cy post the blinds. Three calls of $1 make the $3 pot; on
    // the flop Bo acts first and bets $3, which still lies in front of him when the connection
    // drops.
    Deal({{"hands", {{"Ada", {"AS", "KH"}}}}, {"board", kBoard}, {"button", 1}});
    StepUntil([] { return Model().CurrentRound() == GameDefine::RoundName::Flop && Model().BetMoneyTotal() > 0; }, 60);
    // Cy now stalls on his turn, so the round stays open through the drop.
    Command("poker.player", {{"name", "Cy"}, {"actions", {"wait"}}});

    bool rebuilt = false;
    Model().OnSetTableInfoCompleted.Add(this, [&] { rebuilt = true; });
    DropConnection();
    StepUntil([&] { return rebuilt; });
    Step(0.6);
    EXPECT_EQ(FacesIn("myPlace"), "AS KH");
    EXPECT_EQ(FacesIn("board"), "2C 7D KD");
    EXPECT_EQ(TextOf("onlyPot/amount"), "Pot $3");
    EXPECT_EQ(TextOf("place1/bet/amount"), "$3");

    WaitForPhase(GameState::EndGame);
    Step(2);
    ExpectTheDealersStacks();
}

// The dealer's pause after an all-in is long; a player who comes back in it sees how the hand ended.
TEST_F(FeltTest, AReconnectionRightAfterAnAllInShowdownShowsTheBoardTheHandsAndTheResult) {
    SitDown({{"players", {Player("Ada", 1, "allin", 50), Player("Bo", 4, "allin", 50)}}});
    Deal({{"hands", {{"Ada", {"AS", "AH"}}, {"Bo", {"QS", "QH"}}}}, {"board", kBoard}, {"button", 4}});
    StepUntil([] { return Model().RecvEndGame; }, 60, "the end of the hand");

    bool rebuilt = false;
    Model().OnSetTableInfoCompleted.Add(this, [&] { rebuilt = true; });
    DropConnection();
    StepUntil([&] { return rebuilt; });
    ASSERT_FALSE(Command("poker.state").at("hand").is_null()) << "back within the pause, before the next hand";

    WaitFor("handResult", 60);
    Step(0.3);
    SavePicture("holdem/felt_all_in_after_reconnection");
    EXPECT_EQ(FacesIn("board"), "2C 4H 7D 9S KD");
    EXPECT_EQ(FacesIn("myPlace"), "AH AS");
    EXPECT_EQ(FacesIn("place9"), "QH QS");
    EXPECT_EQ(TextOf("handResult"), "PAIR");
    WaitFor("seat1/winAmount");
    EXPECT_EQ(TextOf("seat1/winAmount"), "+$100");
    Step(2);
    ExpectTheDealersStacks();
}

TEST_F(FeltTest, AfterManyHandsTheStacksAreTheDealersAndEveryPieceIsBack) {
    Json players = Json::array({Player("Ada", 1, "house", 400)});
    // Stacks run from 2 x 9 = 18 to 9 x 9 = 81 dollars, against Ada's 400, so all-ins can split a
    // hand into several side pots.
    for (int seat = 2; seat <= 9; ++seat) players.push_back({{"seat", seat}, {"chips", seat * 9 * kDollar}});
    SitDown(
        {{"size", 9}, {"players", players}, {"blinds", {{"sb", kDollar}, {"bb", 2 * kDollar}, {"ante", kDollar / 4}}}});
    const ObjectPool& pool = *ObjectPool::Instance();
    const std::array pieces{PoolType::Chip, PoolType::ChipStack, PoolType::ChipStackGroup, PoolType::Card};
    const auto created = [&] {
        std::vector<int> counts;
        for (const PoolType type : pieces) counts.push_back(pool.CreatedCount(type));
        return counts;
    };
    // Counted before the first hand, to check at the end that eight hands got by on reused pieces.
    const std::vector<int> madeAhead = created();

    int cleared = 0;
    Model().OnResetPlayerInfo.Add(this, [&] { ++cleared; });
    Command("poker.hold", {{"on", false}});
    for (int hand = 0; hand < 8 && !HasFailure(); ++hand) {
        WaitForPhase(GameState::DealHandEnd);
        StepUntil([] { return Model().GameState() == GameState::EndGame; }, 300, "the end of a hand");
        // A stack catches up only after its amount has risen, so the comparison waits for the
        // amounts to go.
        WaitUntilGone("winAmount");
        ExpectTheDealersStacks();
        // The count is copied when the wait begins, so the loop goes on only after a further
        // reset, when the pieces must be back in the pool.
        StepUntil([&, before = cleared] { return cleared > before; });
        for (const PoolType type : pieces) EXPECT_EQ(pool.HandedOut(type).size(), 0) << EnumName(type).toStdString();
    }
    EXPECT_EQ(created(), madeAhead);
}

}  // namespace
}  // namespace Corvane
