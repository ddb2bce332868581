/*
 * Plays through the hold'em scene as a user would, then checks what is on the screen and which
 * requests went out. The tests set up their tables through the fixture, drive the client with
 * taps, back presses or events raised on the table manager, let time pass with Step, and read item
 * properties or the recorded requests afterwards.
 */
#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "journeys/holdem/scene_test.h"
#include "screens/holdem/holdem_main.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using Scene = HoldemSceneTest;

TEST_F(Scene, AResultThatATableSwitchClosesLeavesItsOwnTable) {
    const QString finished = LayTable(Three());
    const QString other = LayTable(Three({}, {}, 10104));
    Launch();
    WaitForTable(finished);
    Holdem::HoldemMain::Instance()->ShowPopupResult();
    Step(1);
    IgnoreNext(CTOS::C_SITGO_LEAVE_TABLE);
    TableFocus::Current().MoveTable(other);
    Step(1);
    // The current table is already the other one here, so a request that took its id from the
    // current table would name the wrong one. It has to carry the id of the table whose result was
    // showing.
    EXPECT_EQ(LastRequest(CTOS::C_SITGO_LEAVE_TABLE)["tid"], Json(finished));
    EXPECT_FALSE(Find("PopupLoading"));
}

TEST_F(Scene, AHeldButtonKeepsItsPlaceAndTheAddSlotComesAfterIt) {
    const QString shown = LayTable(Three());
    const QString left = LayTable(Three({}, {}, 10104));
    const QString held = LayTable(Three({}, {}, 10105));
    Launch();
    WaitForTable(shown);
    auto& registry = HoldemTableManager::Instance();
    registry.OnHoldTable.Raise(held, true, false);
    registry.RemoveTable(held, true);
    // The hold raised before the removal is what keeps the button: it still carries the id
    // although the table itself has been removed.
    EXPECT_EQ(Find("table2")->property("tid"), held);

    // The button behind a table that leaves moves up with its channel, so that its next table still finds it.
    registry.RemoveTable(left, true);
    EXPECT_EQ(Find("table1")->property("tid"), held);
    EXPECT_EQ(Find("table2")->property("tid"), "");
    // No button belongs to channel 10106, so this table takes the empty slot at table2 and a new
    // empty slot follows at table3.
    const QString added = LayTable({{"cid", 10106}, {"players", 2}});
    Tap("table2");
    Join(added);
    EXPECT_EQ(Find("table1")->property("tid"), held);
    EXPECT_EQ(Find("table2")->property("tid"), added);
    EXPECT_EQ(Find("table3")->property("tid"), "");

    const QString next = LayTable({{"cid", 10105}, {"players", 2}});
    Tap("table3");
    Join(next);
    // It was joined through the slot at table3, but channel 10105 is that of the held button, so
    // it replaces the held id at table1 and the slot stays empty.
    EXPECT_EQ(Find("table1")->property("tid"), next);
    EXPECT_EQ(Find("table3")->property("tid"), "");
}

TEST_F(Scene, ActingInTheSecondBeforeTheShotClockKeepsItFromStarting) {
    const QString tid = SitAt(Three({"wait"}));
    Deal(tid, Aces());
    WaitForTurn();
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(tid);
    table->CurrentShotClockState = ShotClockState::Ready;
    WaitUntilGone("table0/timeGauge");
    Act("call");
    // Longer than the one second that was left, so a shot clock that the call failed to stop would
    // be running by now.
    Step(1.5);
    EXPECT_FALSE(table->IsShotClockProceeding());
}

TEST_F(Scene, OnlyADeveloperHasTheTableListButtonAndItBuysNothing) {
    SitAt(Three());
    EXPECT_FALSE(Find("tableList"));
    Restart();
    // Set between Restart and Launch, so that the flag is already on when the scene comes up.
    Application::Instance().isDeveloper = true;
    Launch();
    Tap("tableList");
    EXPECT_EQ(CountOf(CTOS::C_TOURNAMENT_ADDON), 0);
}

TEST_F(Scene, TheGoldProfileShowsOnesOwnGoldAndLetsOneBefriendAnother) {
    SitAt(Three());
    // The answer is queued before the popup opens, since opening it is what asks for the profile.
    // Wins stay at 3 whatever the total, so a total of 0 also tries a division by zero, which has
    // to read 0.0%.
    const auto open = [&](const QString& userKey, int total) {
        const Json info{{"total", total}, {"win", 3}, {"gold", -Dollars(2)}};
        AnswerNext(CTOS::C_GOLD_PROFILE,
                   {{"profile", {{"info", info}, {"UserGold", "9000000"}, {"isPublicProfile", true}}}});
        CommonUtil::ShowPopupWith("PopupInGameGoldProfile", {{"userKey", userKey}});
        Step(1);
    };
    open(DataPool::MyInfo::Instance().UserKey, 48);
    EXPECT_EQ(TextOf("PopupInGameGoldProfile"), "Profile 48 hands played (6.3%) Your gold $9 Result -$2")
        << "3 of 48 is 6.25%, and a half is rounded up";
    PressBack();

    const QString bo = Model().GetPlayerInfo(Model().GetSeatNum("Bo"))->UserKey;
    open(bo, 0);
    EXPECT_EQ(TextOf("PopupInGameGoldProfile/record"), "0 hands played (0.0%)");
    Tap("addFriend");
    Tap("PopupTwoButton/right");
    WaitForRequest(CTOS::C_ADD_FRIEND_ASK);
    EXPECT_EQ(LastRequest(CTOS::C_ADD_FRIEND_ASK)["targetUserkey"], bo.toLongLong());
    EXPECT_FALSE(Find("addFriend")->isEnabled());
}

}  // namespace
}  // namespace Corvane
