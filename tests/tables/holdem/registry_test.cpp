/*
 * Joins several tables at once and checks how the registry keeps them apart and hands one over to
 * the screen. Tables are added by snapshots, fed with events under their own id, and removed or
 * brought into focus. What arrived in the background must then show on the screen after the move.
 * The tournament tests add breaks and shot clocks, whose expected times are offsets from the fixed
 * start time.
 */
#include "data/settings/game_setting_info.h"
#include "table_test.h"

namespace Corvane {
namespace {

using JoinedTables = TableTest;
using TournamentTable = TableTest;

// The 7 stands for kTournament, which a raw string cannot refer to, so the two have to be changed
// together.
Json KnockOut() {
    return Json::parse(R"({"mtt_id":7, "totalCnt":18, "prizeList":[{"name":"", "rank":3, "prize":0}],
        "bestHandInfo":{"msg":"Pair", "cards":"AS,AD"}, "dropByMe":{"drop_cnt":0}})");
}

TEST_F(JoinedTables, ANewTableTakesThePlaceOfTheLastToLeave) {
    for (const char* tid : {"A", "B", "C"}) Join(Snapshot(tid));
    // A leaves before B, so D fills B's place and E, coming later, fills A's. The order is thus E,
    // D, C, and not the order of joining.
    Registry().RemoveTable("A", true);
    Registry().RemoveTable("B", true);
    Join(Snapshot("D"));
    Join(Snapshot("E"));
    EXPECT_THAT(Registry().TIDList(), ElementsAre("E", "D", "C"));
}

TEST_F(JoinedTables, ADeadOrUnreadableTableInTheBackgroundIsNotAdded) {
    AllowError("is missing");
    // The handler also runs for a table that is wrongly added and fails on its id, even if that
    // table were gone again by the time the list is read.
    Registry().OnAddTable.Add(this, [](const QString& tid, bool) { EXPECT_EQ(tid, "A"); });
    Json unreadable = Snapshot("C");
    unreadable["seats"][1].erase("name");
    Join(With(Snapshot("B"), R"({"table":{"state":4}})"));
    Join(unreadable);
    // The same dead state as for B, but this table is in focus. It is therefore listed, while the
    // screen does not count its snapshot as complete.
    Join(With(Snapshot("A"), R"({"table":{"state":4}})"));
    EXPECT_THAT(Registry().TIDList(), ElementsAre("A"));
    EXPECT_FALSE(Screen().SetTableInfoCompleted);
}

TEST_F(JoinedTables, ATableOutlivesItsRemovalInsideAnEvent) {
    Join(Snapshot("B"));
    Deal("B");
    // The table is removed while it is still raising its own event, so it has to stay alive until
    // the handling of that message returns. A was not joined, which is why the count ends at 0.
    Table("B").OnEndGame.Add(this, [] { Registry().RemoveTable("B", true); });
    End({Share(1, 0, 300)}, {Result(1, "AS AD")}, "B");
    EXPECT_EQ(Registry().TableCount(), 0);
}

TEST_F(JoinedTables, ASwitchBringsTheCardsTheEndingAndTheWishes) {
    OpenScene();
    Join(Snapshot("A"));
    // Two stacks of 900 make up the 1800 that the winner receives below, so the hand ends with the
    // whole table all in.
    Join(Snapshot("B", {900, 900}, SubType::sitGo));
    Deal("B");
    Send(GTOC::DEAL_PRIVATE, {{"cards", {"TS", "AH"}}}, "B");
    EXPECT_EQ(Table("B").MyTableState(), "10 ♠   A <color=red>♥</color>");
    Registry().SetReserverToAway("B", true);
    focus.MoveTable("B");
    EXPECT_THAT(Screen().MyCard(), ElementsAre("TS", "AH"));
    EXPECT_TRUE(Screen().ReserveToAway);

    // From here on B is in the background: its ending and its prize reach the registry alone, and
    // the screen can learn of them only through the move back.
    focus.MoveTable("A");
    End({Share(1, 0, 1800)}, {Result(1, "TS AH", R"({"allIn":true})"), Result(2, "3S 5D")}, "B");
    Send(GTOC::PRIZE_LIST, Json::parse(R"({"prizeList":[{"name":"P1", "rank":1, "prize":5000000}]})"), "B");
    focus.MoveTable("B");
    AwaitOdds();
    EXPECT_EQ(Screen().GameState(), GameState::ShowDown);
    EXPECT_TRUE(Screen().Odds().GetOdds(RoundName::Deal));
    EXPECT_TRUE(Screen().IsGameOver());
    EXPECT_EQ(Screen().MyPrize(), "$5");

    // Leaving and returning loads B a second time. By then the ending has been shown and must not
    // be flagged as new.
    focus.MoveTable("A");
    focus.MoveTable("B");
    EXPECT_FALSE(Screen().RecvEndGame) << "An ending is played once";
}

TEST_F(JoinedTables, TheFocusWaitsWhileThePlayerIsBusy) {
    Join(Snapshot("A"));
    Join(Snapshot("B"));
    Deal();
    // It is the user's own turn, so the request is accepted but B stays in the list instead of
    // taking the screen.
    Send(GTOC::TURN_START, {{"name", "P1"}});
    EXPECT_TRUE(Registry().AddMoveNextTableList("B", true));
    EXPECT_THAT(Registry().MoveNextTableList, ElementsAre("B"));

    Send(GTOC::TURN_START, {{"name", "P2"}});
    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::AutoFocus, CommonDefine::Off);
    EXPECT_FALSE(Registry().AddMoveNextTableList("B", true));
    EXPECT_EQ(focus.TID(), "A");

    // Entering a tournament overrides both the table in focus and the switched-off setting. Send
    // notes the focus before the registry runs, so the screen does not get this snapshot from Send
    // and must be brought to C by the move.
    Registry().TournamentEnter(kTournament, "C");
    Join(TournamentSnapshot("C"));
    EXPECT_EQ(Screen().TID, "C");
}

TEST_F(TournamentTable, ASeatReplacesTheWatchedTable) {
    Join(With(TournamentSnapshot("B"), R"({"isTmtObserver":true})"));
    EXPECT_FALSE(Registry().IsSitDown("B"));
    EXPECT_FALSE(Registry().CheckTournamentGamePlay(kTournament));
    Join(TournamentSnapshot("B"));
    EXPECT_TRUE(Registry().IsSitDown("B"));
    ASSERT_EQ(sent.size(), 1u);
    // Taking the seat must give up watching exactly once. The second snapshot has the same id, so
    // it turns the watched table into a played one.
    EXPECT_EQ(sent[0].first, NetEvent::CTOS::C_TMT_OPSERVER_LEAVE);
}

TEST_F(TournamentTable, AKnockOutAfterASwitchNamesThatTablesWinner) {
    Join(Snapshot("A"));
    Deal();
    End({Share(2, 0, 300)}, {Result(2, "AS AD")});
    Join(TournamentSnapshot("B"));
    Deal("B");
    // This hand ends while A is on screen, whose last winner was P2. A knock-out that used the
    // winner the screen saw last would name P2 instead of P3.
    End({Share(3, 0, 300)}, {Result(3, "AS AD")}, "B");
    focus.MoveTable("B");
    Send(GTOC::TOURNAMENT_DROP, KnockOut(), "B");

    EXPECT_EQ(Screen().TournamentResult.value().PlayerWhoE.value().Name, "P3");
    EXPECT_EQ(Screen().TournamentResult->PrizeInfo.Nick, "P1");
    Send(GTOC::TOURNAMENT_DESTORY_TABLE, {}, "B");
    EXPECT_TRUE(Screen().SetTableInfoCompleted) << "Whoever is out is not moved";
}

TEST_F(TournamentTable, AMoveBeforeTheSceneExistsIsNotLost) {
    // No scene is opened in this test, so the new state has to be kept by the model itself. Both
    // messages must lead to it, and the table joined next must replace the old one.
    for (const GTOC gtoc : {GTOC::TOURNAMENT_DESTORY_TABLE, GTOC::TMT_SHUFFLE_RESERVED}) {
        Registry().Clear();
        focus.SetTID("A");
        Join(TournamentSnapshot("A"));
        Send(gtoc);
        EXPECT_EQ(Screen().GameState(), GameState::MoveTable);
        focus.SetTID("B");
        Join(TournamentSnapshot("B"));
        EXPECT_THAT(Registry().TIDList(), ElementsAre("B"));
    }
}

TEST_F(TournamentTable, ABreakIsMergedWithTheLastAddOnWindow) {
    using enum TmtBreakTimeType;
    const struct {
        TimeSpan registrationEnd;
        int addOns;
        TmtBreakTimeType announced, type;
        TimeSpan end;
    } cases[] = {{57min, 1, Regular_Break, Regular_Break, 62min},
                 {52min, 1, Regular_Break, Regular_Break, 58min},
                 {52min, 1, Last_Addon, Regular_Break, 60min},
                 {57min, 1, Last_Addon, Last_Addon, 58min},
                 {57min, 0, Regular_Break, Regular_Break, 58min}};
    // With 120 seconds remaining, the announced break ends at minute 58. Registration ending at 57
    // with an add-on moves the end to 62, whereas at 52 it leaves 58 as it is. Announced as an
    // add-on break, the latter becomes a regular one up to the full hour, minute 60.
    Clock::Advance(56min);
    for (const auto& [registrationEnd, addOns, announced, type, end] : cases) {
        Samples::ListTournaments({Samples::Tournament(
            kTournament, 0min, Json{{"addonCnt", addOns}, {"reg_endTime", Samples::In(registrationEnd)}})});
        Join(TournamentSnapshot("A"));
        Send(GTOC::TIME_TMT_BREAK, {{"breakType", ToNumber(announced)}, {"remainSec", 120}});
        EXPECT_EQ(Screen().BreakTimeType, type);
        EXPECT_EQ(Screen().BreakEnd, kStartTime + end);
    }
}

TEST_F(TournamentTable, AShotClockEndsAheadOfTheServers) {
    const std::tuple<TimeSpan, ShotClockState, TimeSpan> cases[] = {{5s, ShotClockState::Ready, 27s},
                                                                    {14s, ShotClockState::Proceeding, 29s},
                                                                    {17s, ShotClockState::Proceeding, 27s}};
    Join(TournamentSnapshot("A"));
    for (const auto& [intoTheTurn, state, length] : cases) {
        // The clock stands still here, so the turn's start is moved back to simulate the time
        // already used. The message's "sec" is in milliseconds: 30'000 gives ends 27 to 29 seconds
        // after the start.
        Screen().TurnStartTime = kStartTime - intoTheTurn;
        Send(GTOC::TMT_SHOTCLOCK_USE, {{"name", "P1"}, {"sec", 30'000}, {"shotClockStartTime", Samples::In(0s)}});
        EXPECT_EQ(Screen().CurrentShotClockState, state);
        EXPECT_EQ(Screen().ShotClockEnd, kStartTime + length);
    }
    Send(GTOC::TMT_SHOTCLOCK_INFO, {{"mtt_id", kTournament}, {"count", 2}});
    // This count belongs to another tournament. It is stored under that id and must not disturb
    // the 2 left at the table on screen.
    Send(GTOC::TMT_SHOTCLOCK_INFO, {{"mtt_id", 8}, {"count", 5}});
    EXPECT_EQ(Screen().LeftShotClockCount(), 2);
    EXPECT_EQ(Registry().GetShotClockCount("8"), 5);
}

}  // namespace
}  // namespace Corvane
