/*
 * Plays hold'em hands from Ada's seat and checks that the betting controls, the requests and the
 * dealer's own state agree on each amount. The other players follow scripted actions, which must
 * be in place before the deal that uses them, and the cards are mostly fixed as well. The tests
 * then act at Ada's turn, choose ahead of it or let it run out. In the scripts a dollar is
 * 1,000,000, and a raise is the amount on top of the current bet.
 */
#include "data/settings/bet_setting_info.h"
#include "journeys/holdem/scene_test.h"

namespace Corvane {
namespace {

using Betting = HoldemSceneTest;

TEST_F(Betting, FromWatchingToAShowdown) {
    const QString tid = LayTable({{"players", {Caller("Bo"), Caller("Cy")}}});
    Launch();
    Join(tid);
    EXPECT_TRUE(Find("watching"));
    EXPECT_FALSE(Find("chat"));
    Picture("watching");

    Tap("sitDown4");
    Tap("PopupInGameBuyin/max");
    EXPECT_EQ(TextOf("PopupInGameBuyin/amount"), "$200");
    const QRectF gauge = PlaceOf("PopupInGameBuyin/gauge");
    TapAt(gauge.center());
    // The middle of the gauge lies halfway between the smallest buy-in, $40, and the largest,
    // $200.
    EXPECT_EQ(TextOf("PopupInGameBuyin/amount"), "$120");
    Picture("buy_in");
    Tap("PopupInGameBuyin/confirm");
    Tap("waitBigBlind");
    Picture("waiting");
    EXPECT_EQ(SeatOf(tid)["chips"], Dollars(120));
    EXPECT_EQ(CountOf(CTOS::C_RESERVE_SEAT), 1);

    Deal(tid, Aces(4));
    Act("raise");
    Tap("preset1");
    // The label is read before confirming, because it is compared with the dealer's bet once the
    // gauge is gone.
    const QString preset = TextOf("raiseAmount");
    EXPECT_EQ(TextOf("betting/raise"), "Confirm " + preset);
    Picture("raise");
    Tap("betting/raise");
    Settle();
    EXPECT_EQ(CommonUtil::ConvertChipToString(SeatOf(tid)["bet"].get<int64_t>()), preset);

    WaitForTurn();
    EXPECT_EQ(TextOf("betting"), "Check Bet $1");
    Act("raise");
    const QRectF track = PlaceOf("slider");
    // A drag to a quarter of the track must give more than $20, and the dealer must receive
    // exactly the amount that was shown.
    Drag({track.left() + 30, track.center().y()}, {track.left() + track.width() / 4, track.center().y()});
    const QString slid = TextOf("raiseAmount");
    Tap("betting/raise");
    Settle();
    EXPECT_GT(SeatOf(tid)["bet"], Dollars(20));
    EXPECT_EQ(CommonUtil::ConvertChipToString(SeatOf(tid)["bet"].get<int64_t>()), slid);

    CallDown();
    Picture("won");
    Step(3);
    // Ada bought in for $120, so this also proves that she won more than $40.
    EXPECT_GT(SeatOf(tid)["chips"], Dollars(160));
    ExpectMyStackIsTheDealers(tid);
}

TEST_F(Betting, ThePresetsTheStepsAndTheHandleAgreeOnTheAmount) {
    const QString tid = SitAt(Three({"raise 2500000"}));
    auto& settings = DataPool::BetSettingInfo::Instance();
    using Slot = CommonDefine::BetSettingIndex;
    for (const auto& [slot, label] : {std::pair{Slot::PreFlop_1, "MIN"},
                                      {Slot::PreFlop_2, "BB"},
                                      {Slot::PreFlop_3, "POT"},
                                      {Slot::PreFlop_4, "MAX"}}) {
        settings.SetFlopType(slot, label);
    }
    Deal(tid, Aces(2));
    WaitForTurn();
    // The raise of $2.50 over the $1 blind makes the bet $3.50. Ada has $1 in already and pays
    // $2.50 to call; the smallest raise adds another $2.50 and goes to $6.
    EXPECT_EQ(TextOf("betting"), "Fold Call $2.50 Raise $6");
    Picture("turn");
    Act("raise");
    EXPECT_FALSE(Find("preset1")->isEnabled()) << "three big blinds are less than the smallest raise";

    // The steps are $1 and stop at both ends: minus stays at $6, and plus stays at all-in. The
    // order matters, since each tap starts from the amount that the one before it left.
    const std::pair<const char*, const char*> taps[] = {
        {"plus", "Confirm $7"}, {"preset0", "Confirm $6"}, {"minus", "Confirm $6"},    {"preset3", "All-in"},
        {"plus", "All-in"},     {"minus", "Confirm $99"},  {"preset2", "Confirm $14"}, {"plus", "Confirm $15"}};
    for (const auto& [button, confirm] : taps) {
        Tap(QString("raiseGauge/") + button);
        EXPECT_EQ(TextOf("betting/raise"), confirm) << button;
    }

    // The handle stands at the preset's amount, not at the far end.
    const QRectF track = PlaceOf("slider");
    // The handle's center travels between points 34 inside each end, which stand for $6 and $100.
    // Nine 94ths of that way is $15.
    TapAt({track.left() + 34 + (track.width() - 68) * 9 / 94, track.center().y()});
    EXPECT_EQ(TextOf("raiseAmount"), "$15");
    SetSetting(GameSettingType::ViewBBUnit, "on");
    EXPECT_EQ(TextOf("raiseAmount") + ", " + TextOf("betting/call"), "15BB, Call 2.5BB");

    // A tap outside closes the gauge and drops the chosen amount, so the button offers the
    // smallest raise again.
    TapAt({540, 500});
    EXPECT_EQ(TextOf("betting/raise"), "Raise 6BB");
    Act("raise");
    Tap("preset2");
    Tap("betting/raise");
    // The request carries the raise above the current bet, not the total: the pot preset's $14
    // less the bet of $3.50.
    EXPECT_EQ(LastRequest(CTOS::C_BET_RACE)["betMoney"], Dollars(10.5));
}

TEST_F(Betting, OmahaStopsARaiseAtThePot) {
    const QString tid = SitAt(Three({}, {}, 10203));
    DataPool::BetSettingInfo::Instance().BetHand = CommonDefine::BetHand::Left;
    Deal(tid, {{"button", 1}});
    WaitForTurn();
    EXPECT_LT(PlaceOf("betting/raise").x(), PlaceOf("betting/fold").x());
    Picture("omaha_left_handed");

    // The limit is read before raising, because the turn moves on afterwards.
    const Json turn = TableState(tid)["turn"];
    RaiseToMax();
    EXPECT_EQ(LastRequest(CTOS::C_BET_RACE)["betMoney"], turn["maxRaise"]);
    // The pot limit before the flop counts the blinds and the call: $0.50 + $1 + $1 = $2.50 on top
    // of the $1 bet.
    EXPECT_EQ(SeatOf(tid)["bet"], Dollars(3.5));
    CallDown();
    Step(3);
    ExpectMyStackIsTheDealers(tid);
}

TEST_F(Betting, AShortStackCanOnlyFoldOrCallAllIn) {
    const QString tid = SitAt({{"players", {Me(Dollars(40)), Caller("Bo", {"allin"}), Caller("Cy", {"fold"})}}});
    Deal(tid, Aces(2));
    WaitForTurn();
    // Bo's all-in leaves Ada's $40 no room to raise, so the call button stands for all-in and must
    // send that request instead of a call.
    EXPECT_EQ(TextOf("betting"), "Fold All-in");
    Act("call");
    EXPECT_EQ(CountOf(CTOS::C_BET_ALLIN), 1);
    WaitFor("PopupInGameShowDown");
    Picture("showdown");
    Tap("emoticonBalloon/chat211");
    EXPECT_EQ(LastRequest(CTOS::C_CHAT)["content"], R"({"id":211})");
    EXPECT_FALSE(Find("emoticonBalloon"));
}

TEST_F(Betting, APreselectedCallGoesOutAtTheTurnUnlessThePriceRises) {
    const QString tid = SitAt(Three({"call", "check", "wait"}, {"wait", "raise 5000000"}));
    // Ada is the small blind, and Cy takes his time.
    Deal(tid, Aces(3));
    Tap("bookCall");
    // As small blind Ada already has $0.50 in, so calling the $1 blind costs the other half.
    EXPECT_EQ(TextOf("bookBetting"), "Fold Call $0.50 Raise");
    Picture("preselected");
    WaitForRequest(CTOS::C_BET_CALL);
    EXPECT_FALSE(Find("betting"));
    CallDown();

    // This time Ada may check for free when she chooses. Bo's raise of $4 then sets a price she
    // never agreed to, so the choice must lapse without sending anything.
    Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", "Bo"}, {"actions", {"raise 4000000"}}});
    Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", "Cy"}, {"actions", {"call"}}});
    ClearRequests();
    Deal(tid, Aces(2));
    Tap("bookCall");
    EXPECT_TRUE(Find("bookCall")->property("isOn").toBool());
    WaitForTurn();
    EXPECT_EQ(TextOf("betting/call"), "Call $4");
    EXPECT_EQ(CountOf(CTOS::C_BET_CHECK) + CountOf(CTOS::C_BET_CALL), 0);
}

TEST_F(Betting, APreselectedRaiseLapsesWhenTheTurnLeavesNoRaise) {
    // Ada, the small blind, chooses to raise; Cy's raise just before her turn then costs all her chips.
    const QString tid = SitAt({{"players", {Me(Dollars(5)), Caller("Bo"), Caller("Cy", {"raise 5000000"})}}});
    Deal(tid, Aces(3));
    Tap("bookRaise");
    EXPECT_EQ(HoldemTableManager::Instance().GetBookBetting(tid), GameDefine::BookBetting::Raise);
    WaitForTurn();
    EXPECT_EQ(TextOf("betting"), "Fold All-in");
    EXPECT_FALSE(Find("raiseGauge")) << "a gauge without a confirm over the cards";
    // The choice has to be cleared as well as ignored, and neither an all-in nor a fold may go out
    // in her name: a $6 bet against her $5 is hers to decide.
    EXPECT_EQ(HoldemTableManager::Instance().GetBookBetting(tid), GameDefine::BookBetting::None);
    EXPECT_EQ(CountOf(CTOS::C_BET_ALLIN) + CountOf(CTOS::C_BET_FOLD), 0);
}

TEST_F(Betting, ATurnThatRunsOutFoldsAndClosesTheGauge) {
    const QString tid = SitAt(Three());
    Deal(tid, Aces());
    // The gauge is opened first and left alone, so the timeout has to close it along with the
    // betting buttons.
    Act("raise");
    EXPECT_TRUE(Find("table0/timeGauge"));
    WaitUntilGone("betting", 16);
    Step(2.5);
    EXPECT_TRUE(Model().IsFolded());
    EXPECT_FALSE(Find("table0/timeGauge"));
    EXPECT_EQ(TextOf("table0"), "Folded");
    EXPECT_FALSE(Find("raiseGauge"));
}

TEST_F(Betting, AfterAHandWonByFoldsThePlayerMayShowTheCardsAndSeeTheBoard) {
    const QString tid = SitAt(Three({"call", "check", "fold"}, {"check", "check", "fold"}));
    Deal(tid, Aces());
    Act("call");
    RaiseToMax();
    Tap("viewBoard");
    Tap("showCards");
    EXPECT_EQ(LastRequest(CTOS::C_CARD_OPEN)["tid"], Json(tid));
    Step(1);
    Picture("round_end");
    // The hand ends on the flop when both opponents fold, so five cards mean that the two undealt
    // ones are shown too.
    EXPECT_EQ(FindAll("board/card").size(), 5);
}

TEST_F(Betting, AHandThatLeavesNothingToDecideIsPlayedForThePlayer) {
    const QString tid = SitAt({{"players", {Me(), Caller("Bo", {}, Dollars(0.3))}}});
    Deal(tid, {{"button", 1}});
    // The wait also ends if the betting buttons appear, so that the check below catches them
    // before the hand moves on.
    StepUntil([&] { return TableState(tid)["finishedHands"] == 1 || Find("betting"); }, 12);
    EXPECT_FALSE(Find("betting"));
}

}  // namespace
}  // namespace Corvane
