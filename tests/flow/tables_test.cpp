/*
 * Plays whole journeys between lobby, ring tables, friend games and tournaments against the
 * sandbox, and checks which table ends up on screen. Control prepares the sandbox, a Send or a
 * Push starts a flow, and Step, StepUntil or Settle let it run. RefuseNext and IgnoreNext act on a
 * coming request, so they are set before the step that causes it. The outcome is read from the
 * scene, from Game(), from the data manager of the table on screen and from the requests in sent.
 */
#include "data/lobby/lobby_state.h"
#include "data/player/membership_info.h"
#include "flow/replies.h"
#include "flow/session/sequence.h"
#include "flow_test.h"
#include "foundation/scenes.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

// The ring channel's id. JoinTable takes it as text and JoinChannel as a number.
constexpr uint32_t kRing = 10101;

/// Joining, leaving and re-entering tables, against the sandbox.
class Tables : public FlowFixture<Journey> {
protected:
    // One shared object that describes whichever table has the focus, so its content changes with
    // every move between tables.
    static HoldemDataManager& OnScreen() { return HoldemDataManager::Instance(); }
    // Includes the tables that are joined but not in focus.
    static QStringList Joined() { return HoldemTableManager::Instance().TIDList(); }

    // The token is stored before connecting, because signing in on the new connection relies on
    // it.
    void SignIn() {
        const Json account = Control({{"cmd", "account"}, {"name", "Ada"}});
        DataPool::MembershipInfo::Instance().SetToken(FieldOf<QString>(account, "token"));
        ProductManager::Instance().ReadDataFile();
        Sequence::Instance().ConnectToServer();
        Settle();
    }

    void EnterLobby() {
        SignIn();
        CommonUtil::LoadLobbyScene();
        AwaitScene("Lobby");
    }

    // The extra tenth of a second lets the scene do its first work after its name has changed.
    void AwaitScene(const QString& name) {
        StepUntil([&] { return SceneName() == name; }, 30, "the scene " + name);
        Step(0.1);
    }

    /// A table that deals no hand, with Ada seated if `withAda`.
    QString LayTable(bool withAda = false) {
        // Two unnamed players fill the table, and Ada becomes the third when she is wanted.
        Json players{Json::object(), Json::object()};
        if (withAda) players.push_back({{"name", "Ada"}});
        return FieldOf<QString>(Control({{"cmd", "poker.table"}, {"players", players}, {"hold", true}}), "tid");
    }

    QString JoinRing(bool seated = false) {
        const QString tid = LayTable(seated);
        LOBBY::JoinTable::Instance().Send(QString::number(kRing), tid);
        // Both conditions are needed: while the first table scene loads, Scene() is still null,
        // and on a second join it already exists but shows the earlier table.
        StepUntil([&] { return OnScreen().TID == tid && Scene(); });
        Step(0.1);
        return tid;
    }

    /// Returns its id once Ada is at her table.
    uint32_t EnterTournament() {
        const auto mttID = FieldOf<uint32_t>(Control({{"cmd", "tournament.create"}, {"startInMs", 50'000}}), "mtt_id");
        Settle();
        TOURNAMENT::TournamentReg::Instance().Send(mttID, 0, 0);
        // Nothing here enters the table directly. After the registration the client's own flow has
        // to bring Ada to it when the tournament is about to start.
        StepUntil([&] { return OnScreen().MTT_ID == mttID && OnScreen().SetTableInfoCompleted && Scene(); });
        Step(0.1);
        return mttID;
    }

    void Reconnect() {
        // Counted before the connection drops, so that a higher number can come only from the new
        // connection signing in.
        const size_t before = sent[CTOS::C_GET_USER_INFO].size();
        DropConnection();
        StepUntil([&] { return sent[CTOS::C_GET_USER_INFO].size() > before; });
        Settle();
    }

    // Several records of the current table have to agree: the scene, the game's table id and the
    // data manager. The re-entry must be over as well.
    void ExpectShown(const QString& tid) {
        EXPECT_EQ(SceneName(), "Holdem");
        EXPECT_EQ(Game().TID(), tid);
        EXPECT_EQ(OnScreen().TID, tid);
        EXPECT_TRUE(OnScreen().SetTableInfoCompleted);
        EXPECT_FALSE(Game().IsReconnectGame());
    }
};

TEST_F(Tables, AChannelLeadsToATableAndLeavingItToTheLobby) {
    EnterLobby();
    const QString tid = LayTable();
    LOBBY::JoinChannel::Instance().Send(kRing);
    // The join for a table follows the channel's answer after a pause, so nothing has been sent
    // yet at 0.9 seconds.
    Step(0.9);
    EXPECT_THAT(sent[CTOS::C_JOIN_TABLE], IsEmpty());
    Step(10);
    ExpectShown(tid);
    EXPECT_THAT(sent[CTOS::C_LEAVE_TABLE], IsEmpty());

    ReplyTo<LOBBY::LeaveTable>(tid);
    Game().LeaveTable(tid);
    AwaitScene("Lobby");
    EXPECT_EQ(Game().TID(), "");
    // Leaving also marks the table's data as incomplete, so that it is not taken for a current
    // table later.
    EXPECT_FALSE(OnScreen().SetTableInfoCompleted);
}

TEST_F(Tables, ARefusedOrUnansweredJoinReturnsToTheTableOnScreen) {
    EnterLobby();
    const QString first = JoinRing();
    const QString second = LayTable();
    const Json seatPush{{"cid", kRing}, {"tid", second}, {"sub_type", 1}};

    // First failure: the join is refused. The player gets a message and stays at the first table.
    RefuseNext(CTOS::C_JOIN_TABLE, CODE::ANOTHER_ACCOUNT_INGAME_EXIST);
    Push(STOC::S_NOTI_SEL_TABLE, seatPush);
    Step(1.5);
    EXPECT_EQ(Dismiss(), Term(126));
    ExpectShown(first);

    IgnoreNext(CTOS::C_JOIN_TABLE);
    Push(STOC::S_NOTI_SEL_TABLE, seatPush);
    // Second failure: no answer at all. The join is given up between 4.9 and 5.2 seconds after the
    // push, and the leave request names the table that stayed silent.
    Step(4.9);
    EXPECT_THAT(sent[CTOS::C_LEAVE_TABLE], IsEmpty());
    Step(0.3);
    EXPECT_THAT(sent[CTOS::C_LEAVE_TABLE], ElementsAre(Json{{"tid", second}}));
    ExpectShown(first);
}

TEST_F(Tables, OnlyTheTableInFocusReachesTheScene) {
    EnterLobby();
    const QString first = JoinRing();
    const QString second = JoinRing();
    // Drops the events from joining, so that the list below holds just the two sent here.
    Scene()->events.clear();
    TableEvent(GTOC::ADD_MEMBER, {{"tid", second}, {"memberLength", 7}});
    // The first table is out of focus. Its event must not reach the scene, nor change the total
    // from 7 to 2.
    TableEvent(GTOC::REMOVE_MEMBER, {{"tid", first}, {"memberLength", 2}});
    EXPECT_THAT(Scene()->events, ElementsAre(GTOC::ADD_MEMBER));
    EXPECT_EQ(Game().TotalTableUser, 7);

    // An unknown id keeps the current focus while that table exists; once it is removed, the same
    // call falls back on the first table.
    Game().MoveTable("unknown");
    ExpectShown(second);
    HoldemTableManager::Instance().RemoveTable(second, true);
    Game().MoveTable("unknown");
    ExpectShown(first);
}

TEST_F(Tables, OnlyTheCountdownSurvivesTheLoadingOfTheScene) {
    EnterLobby();
    const QString tid = LayTable();
    LOBBY::JoinTable::Instance().Send(QString::number(kRing), tid);
    Settle();
    // Confirms that the join has been answered while the scene is still loading, the state this
    // test is about.
    ASSERT_EQ(Scene(), nullptr);
    TableEvent(GTOC::TIME_READY_START, {{"tid", tid}, {"waitSec", 3}});
    // This countdown is for a different table and must be dropped, as must the ADD_MEMBER for the
    // right one.
    TableEvent(GTOC::TIME_READY_START, {{"tid", "another"}, {"waitSec", 3}});
    TableEvent(GTOC::ADD_MEMBER, {{"tid", tid}});
    AwaitScene("Holdem");
    EXPECT_THAT(Scene()->events, ElementsAre(GTOC::TIME_READY_START));
}

TEST_F(Tables, ReentryBringsBackEveryKindOfTableAndTheFocus) {
    EnterLobby();
    const QString ring = JoinRing(true);
    EnterTournament();
    ReplyTo<FRIEND::GameJoin>("12345");
    // The ring table was joined first, so the focus afterwards shows that the last table looked at
    // is restored and not the last one joined.
    Game().MoveTable(ring);
    const QStringList tables = Joined();
    ASSERT_EQ(tables.size(), 3);

    Reconnect();
    Step(3);
    // The set of tables must match, but they may be rejoined in another order.
    EXPECT_THAT(Joined(), testing::UnorderedElementsAreArray(tables));
    ExpectShown(ring);
}

TEST_F(Tables, ReentryFromTheTitleOpensTheFirstTableEvenIfTheTournamentListIsRefused) {
    // The account is made first because the table seats Ada by name.
    Control({{"cmd", "account"}, {"name", "Ada"}});
    const QString tid = LayTable(true);
    RefuseNext(CTOS::C_TOURNAMENT_LIST, CODE::FAIL);
    SignIn();
    AwaitScene("Holdem");
    ExpectShown(tid);
}

TEST_F(Tables, ReentryShowsAnotherTableWhenTheLastOneIsLost) {
    EnterLobby();
    const QString first = JoinRing(true);
    const QString second = JoinRing(true);
    // Puts the focus on the first table, so the re-entry tries it first and the ignored join below
    // hits it.
    Game().MoveTable(first);
    RefuseNext(CTOS::C_TOURNAMENT_MY_INFO, CODE::FAIL);
    IgnoreNext(CTOS::C_JOIN_TABLE);
    Reconnect();
    Step(3);
    // The silent table is given up with a leave request, and the other one takes its place without
    // a popup.
    EXPECT_THAT(sent[CTOS::C_LEAVE_TABLE], ElementsAre(Json{{"tid", first}}));
    ExpectShown(second);
    EXPECT_EQ(Dismiss(), "");
}

TEST_F(Tables, ReentryWithNothingToEnterEndsInTheLobby) {
    SignIn();
    // An empty list has to lead to the lobby both from the title and, below, from an open table.
    Game().SetReconnectTableList(Json::array());
    AwaitScene("Lobby");

    JoinRing();
    Game().SetReconnectTableList(Json::array());
    AwaitScene("Lobby");

    for (const CODE error : {CODE::FAIL, CODE::MAINTENANCE_ENTER_BLOCK}) {
        JoinRing();
        // Here there are tables to return to, but their channel turns the client away. Both codes
        // must end the re-entry, or IsReconnectGame would stay true.
        RefuseNext(CTOS::C_JOIN_CHANNEL, error);
        Reconnect();
        AwaitScene("Lobby");
        EXPECT_FALSE(Game().IsReconnectGame());
    }
}

TEST_F(Tables, AnOldWatchdogLeavesTheRestoredTableAlone) {
    EnterLobby();
    const QString tid = JoinRing(true);
    IgnoreNext(CTOS::C_JOIN_TABLE);
    Push(STOC::S_NOTI_SEL_TABLE, {{"cid", kRing}, {"tid", tid}, {"sub_type", 1}});
    // Long enough for the unanswered join to be sent and its time limit to start.
    Step(1.1);
    Game().SetReconnectTableList();
    // Runs past the five-second limit of the old join. Without the re-entry cancelling it, a leave
    // request would now go out for the restored table.
    Step(6);
    EXPECT_THAT(sent[CTOS::C_LEAVE_TABLE], IsEmpty());
}

TEST_F(Tables, TheFocusFollowsAMoveToAnotherTournamentTable) {
    EnterLobby();
    Json snapshot;
    // Keeps the latest GAME_INFO that the sandbox sends, to be replayed below as the state of
    // another table.
    GAME::NotiGame::Instance().AddRecvListener(this, [&](const Json& push) {
        if (push["data"]["gtoc"] == GTOC::GAME_INFO) snapshot = push["data"]["pack"];
    });
    const uint32_t mttID = EnterTournament();
    TableEvent(GTOC::TMT_SHUFFLE_RESERVED, {{"mtt_id", mttID}});
    EXPECT_FALSE(OnScreen().SetTableInfoCompleted);

    // The table id stands in two places in the message, and both have to change for it to describe
    // one new table.
    snapshot["tid"] = snapshot["table"]["tid"] = "next";
    TableEvent(GTOC::GAME_INFO, snapshot);
    ExpectShown("next");
}

TEST_F(Tables, ACancelledTournamentIsLeftByItsOwnTable) {
    EnterLobby();
    const QString ring = JoinRing(true);
    const uint32_t mttID = EnterTournament();
    // Read while the tournament has the focus, since the focus moves to the ring table before the
    // cancellation is confirmed.
    const QString tid = Game().TID();
    Reply(STOC::S_TOURNAMENT_NOTI_CANCEL, {{"mtt_id", mttID}});
    // The leave request must name the tournament's table although another one is on screen by the
    // time the popup is closed.
    Game().MoveTable(ring);
    EXPECT_EQ(Dismiss(), Term(133));
    EXPECT_THAT(sent[CTOS::C_TOURNAMENT_LEAVE], ElementsAre(Json{{"mtt_id", mttID}, {"tid", tid}}));
}

TEST_F(Tables, ARefusedEntryOrWatchLeavesTheTableOnScreenPlayable) {
    EnterLobby();
    const QString tid = JoinRing();
    for (const CODE error : {CODE::TMT_END, CODE::MAINTENANCE_ENTER_BLOCK}) {
        RefuseNext(CTOS::C_TOURNAMENT_ENTER, error);
        // Put up by hand so that the check below shows the refusal takes it down.
        CommonUtil::ShowLoading();
        TOURNAMENT::TournamentEnter::Instance().Send(7, 0);
        Settle();
        EXPECT_FALSE(Game().IsEntringTournament);
        EXPECT_FALSE(IsLoading());

        // Watching takes a different path from entering, so the same refusal is tried on both.
        RefuseNext(CTOS::C_TMT_OPSERVER_ENTER, error);
        HoldemTableManager::Instance().TournamentObserverEnter(7, "elsewhere");
        Settle();
        EXPECT_FALSE(IsLoading());
        ExpectShown(tid);
    }
}

}  // namespace
}  // namespace Corvane
