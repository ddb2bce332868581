/*
 * Walks through the gold lobby's table lists, from a tile on the lobby to a seat, a refusal or a
 * newly created table. Tables and gold are changed at the server, and the client has to follow
 * through its first list or a later refresh. The fixture's helpers read whichever list is on show,
 * hold'em or baccarat, so the same calls serve both sides. Outcomes are checked on screen, in the
 * requests sent and in the client's shared state.
 */
#include "data/lobby/gold_table_info.h"
#include "data/lobby/lobby_state.h"
#include "data/texts/money_text.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "foundation/convert.h"
#include "screens/lobby/gold/gold_table_list_adapter.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;
using DataPool::GoldTableInfo;
using DataPool::IGoldTable;
using NetError::CODE;

class GoldLobbyJourney : public Fixture<HoldemJourney> {
protected:
    void Open(const QString& tile) {
        Tap(tile);
        Step(0.5);
    }
    // The balance changes at the server, not in the client, so a button that reacts to it proves
    // that the news has arrived.
    void SetGold(double dollars) { Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", Dollars(dollars)}}); }

    // Picks the model by the side on show, so call it again after changing tabs instead of keeping
    // the reference. The list must be open, as the adapter is looked up on screen.
    KeyedListModel& Rows() {
        auto* list = qobject_cast<GoldTableListAdapter*>(Find("goldTableList"));
        return list->isBaccarat ? list->baccaratTables : list->freeRingTables;
    }
    /// One field of every row, from the top.
    template <class T>
    std::vector<T> Column(T IGoldTable::*field) {
        // The order comes from the model's keys and the values from GoldTableInfo, so the result
        // shows how the current data is sorted on screen.
        std::vector<T> values;
        for (const QString& tid : Rows().Keys()) {
            values.push_back(*GoldTableInfo::Instance().GoldTableList().ValueOr(tid).*field);
        }
        return values;
    }
    /// Brings a table's row into view and gives its name.
    QString Row(const QString& tid) {
        // The table has to be in the list: for an unknown tid indexOf gives -1, which would go on
        // to ScrollTo. The short step lets the view settle before the row is used.
        Rows().ScrollTo(static_cast<int>(Rows().Keys().indexOf(tid)));
        Step(0.1);
        return "table" + tid;
    }
    // The tap is a toggle, so a second call for the same table folds the row again. The name
    // returned is the prefix for finding the row's buttons and texts.
    QString Unfold(const QString& tid) {
        Tap(Row(tid) + "/unfold");
        Step(0.5);
        return "table" + tid;
    }

    /// Presses a creation popup's button against a server that refuses, and tells which channel was asked for.
    int ChannelAskedByCreate(const QString& popup) {
        // The refusal must be set up before the tap that causes the request. It keeps the client
        // in the lobby with the popup still open, so a test can change the choice and ask again.
        RefuseNext(CTOS::C_JOIN_CHANNEL, CODE::INVALID_REQUEST);
        Tap(popup + "/create");
        Step(0.5);
        return ConvertTo<int>(LastRequest(CTOS::C_JOIN_CHANNEL).at("channelID"));
    }
    void WaitForScene(const QString& name) {
        StepUntil([&] { return SceneManager::Instance().ActiveSceneName() == name; }, 30, name);
        Step(1);
    }
    void Picture(const QString& name) { SavePicture("gold_lobby/" + name); }
};

TEST_F(GoldLobbyJourney, FromARowToWatchingASeatAndAShowdown) {
    const QString tid = LayTable({{"cid", 10606}, {"players", {Caller("Bo"), Caller("Cy")}}});
    Launch();
    Open("goldTables");
    Picture("holdem");

    const QString row = Unfold(tid);
    EXPECT_EQ(TextOf(row + "/stakes"), "$0.50/$1");
    EXPECT_EQ(TextOf(row + "/players"), "2/6");
    // The seat number is asked from the server, because LayTable was not told where Cy should sit.
    const int seat = ConvertTo<int>(SeatOf(tid, "Cy").at("seat"));
    EXPECT_EQ(TextOf(Format("{0}/seat{1}", row, seat)), "Cy");

    Tap(row + "/join");
    WaitForTable(tid);
    // Joining only brings the player to the table as a watcher; the seat comes with the buy-in.
    EXPECT_TRUE(SeatOf(tid).is_null());
    Tap("sitDown4");
    Tap("PopupInGameBuyin/min");
    Tap("PopupInGameBuyin/confirm");
    Step(1);
    // The smallest buy-in is 40 big blinds of $1.
    EXPECT_EQ(SeatOf(tid).at("chips"), Dollars(40));

    Tap("waitBigBlind");
    Step(0.5);
    // Two aces in hand and two on the board make four of a kind. This board allows no straight
    // flush, so the hand cannot be beaten however the others play.
    Deal(tid,
         {{"button", 4}, {"hands", {{"Ada", Json::array({"AS", "AH"})}}}, {"board", {"AD", "AC", "7H", "2C", "KS"}}});
    Act("raise");
    Tap("preset1");
    Tap("betting/raise");
    Act("raise");
    const QQuickItem* slider = WaitFor("raiseGauge/slider");
    // The slider's rectangle is converted to canvas coordinates, in which the drag is given.
    const QRectF track = slider->mapRectToItem(Stage::Instance().Canvas(), slider->boundingRect());
    Drag({track.left() + 30, track.center().y()}, track.center());
    Tap("betting/raise");
    CallDown();
    // One request comes from the preset and one from the slider; calling down must not add another
    // raise.
    EXPECT_EQ(Requests(CTOS::C_BET_RACE).size(), 2);
    Step(3);
    EXPECT_EQ(TextOf("myPlace/stack"), CommonUtil::ConvertChipToString(SeatOf(tid).at("chips").get<int64_t>()));

    ChooseFromMenu("leave");
    Tap("PopupTwoButton/right");
    WaitFor("GoldLobby");
}

TEST_F(GoldLobbyJourney, TheListFollowsTheRoomWhileItIsShown) {
    const QString nine = LayTable({{"cid", 10624}, {"players", 8}});
    // This brings the table to nine players, one of them with a name long enough to strain the
    // row's layout.
    Control({{"cmd", "poker.seat"}, {"tid", nine}, {"name", "Maximiliana Wolfeschlegel"}});
    Launch();
    Open("goldTables");
    // Before any sort button is pressed the fullest tables come first; equal counts may stand in
    // either order.
    EXPECT_TRUE(std::ranges::is_sorted(Column(&IGoldTable::SeatCur), std::greater()));
    const QString row = Unfold(nine);
    Picture("unfolded");

    EXPECT_TRUE(Find(row + "/create")->isEnabled());
    // The balance drops while the row is unfolded, and its create button must follow without the
    // list being reopened.
    SetGold(100);
    EXPECT_FALSE(Find(row + "/create")->isEnabled());

    const QString fresh = LayTable({{"cid", 10630}, {"players", 2}});
    Step(5);
    EXPECT_TRUE(Rows().Keys().contains(fresh));
    // One new table and none gone are logged as 1 and 0. A refresh that finds the same tables logs
    // two zeros, so the count stays at one.
    EXPECT_EQ(CountLogged("GoldTableListAdapter OnUpdateGoldTableList dataExcept.Count: 0 tableExcept.Count: 1"), 1);
    EXPECT_TRUE(Find(row + "/join")) << "a refresh leaves the row unfolded";
    // Unfolding one row folds the other, which leaves a single join button; tapping the same row
    // again leaves none.
    Unfold(fresh);
    EXPECT_EQ(FindAll("join").size(), 1);
    Unfold(fresh);
    EXPECT_FALSE(Find("join"));

    Tap("sortMinMax");
    EXPECT_TRUE(std::ranges::is_sorted(Column(&IGoldTable::Max), std::greater()));
    Tap("sortMinMax");
    // The wait lets a refresh come in, which must not undo the chosen order.
    Step(5);
    EXPECT_TRUE(std::ranges::is_sorted(Column(&IGoldTable::Max)));

    PressBack();
    ClearRequests();
    // Refreshes show up within five seconds elsewhere in this test, so eleven would let at least
    // two slip out if closing the view did not stop them.
    Step(11);
    EXPECT_TRUE(Requests(CTOS::C_TABLE_LIST_IN_CHANNEL).empty());
}

TEST_F(GoldLobbyJourney, ARefusedJoinIsForgottenAndQuickPlayTakesTheBestOpenTable) {
    const QString refused = LayTable({{"cid", 10604}, {"players", 2}});
    LayTable({{"cid", 10636}, {"players", 7}});
    LayTable({{"cid", 10636}, {"players", 3}});
    // Quick play should prefer 6 players to 3, yet pass over the table that already has 7.
    const QString best = LayTable({{"cid", 10636}, {"players", 6}});
    Launch();
    Open("goldTables");

    // The button goes on following the gold after the view has been closed and opened.
    PressBack();
    SetGold(0);
    Open("goldTables");
    EXPECT_FALSE(Find("quickPlay")->isEnabled());
    EXPECT_FALSE(Find("createTable")->isEnabled());
    SetGold(12'500);

    const QString row = Unfold(refused);
    RefuseNext(CTOS::C_JOIN_CHANNEL, CODE::INVALID_REQUEST);
    Tap(row + "/join");
    Tap("quickPlay");
    WaitForTable(best);
    // The refused attempt stops at the channel request and sends no join for the table. A count of
    // one therefore shows that quick play did not bring the earlier choice back.
    EXPECT_EQ(Requests(CTOS::C_JOIN_TABLE).size(), 1);
}

TEST_F(GoldLobbyJourney, ANewHoldemTableHasTheRowsStakesAndTheChosenSeats) {
    const QString popup = "PopupCreateFreeRingTable";
    const QString tid = LayTable({{"cid", 10630}, {"players", 2}});
    Launch();
    Open("goldTables");
    Tap(Unfold(tid) + "/create");
    Step(0.5);
    EXPECT_EQ(TextOf(popup + "/stakes"), "$0.50/$1");
    Picture("create_holdem");
    // The stakes stay the same while the number of seats selects the channel. Each attempt is
    // refused, so the popup is still there for the next choice.
    for (const auto& [seats, cid] : {std::pair(9, 10618), {6, 10606}, {7, 10630}}) {
        Tap(Format("{0}/player{1}", popup, seats));
        EXPECT_EQ(ChannelAskedByCreate(popup), cid);
    }
    Tap(popup + "/cancel");

    Tap("createTable");
    Tap(popup + "/create");
    WaitForScene("Holdem");
    EXPECT_EQ(TableFocus::Current().CID(), "10628");
    // The three refused attempts never got as far as creating a table, so this request belongs to
    // the last tap.
    EXPECT_EQ(Requests(CTOS::C_CREATE_TABLE).size(), 1);
    EXPECT_FALSE(Find(popup));
}

TEST_F(GoldLobbyJourney, NoTableIsCreatedInAFullRoom) {
    Launch();
    Open("goldTables");
    Json tables = Json::array();
    for (int i = 0; i < 100; ++i) tables.push_back({{"tid", Format("T{0}", i)}, {"userCnt", 6}});
    // The prepared answer goes to the next list request, so it has to be in place before refresh
    // is tapped. Its hundred tables are what makes the room count as full.
    AnswerNext(CTOS::C_TABLE_LIST_IN_CHANNEL, {{"group", {{{"cid", 10604}, {"list", tables}}}}});
    Tap("refresh");
    Tap("createTable");
    Step(0.5);
    EXPECT_TRUE(Shows("No more tables can be opened"));
    EXPECT_FALSE(Find("PopupCreateFreeRingTable"));
}

TEST_F(GoldLobbyJourney, TheBaccaratSideListsItsOwnTablesWithTheirRoads) {
    const QString popup = "PopupCreateBaccaratTable";
    Launch();
    Open("baccarat");
    ClearRequests();
    Step(5);
    EXPECT_THAT(LastRequest(CTOS::C_TABLE_LIST_IN_CHANNEL).at("cidArr"), testing::Each(testing::Ge(22101)));
    // The checks below take rows by position and by name, so the test stops here if the list is
    // not complete.
    ASSERT_EQ(Rows().Count(), 8);
    EXPECT_GE(CountLogged("GoldTableListAdapter OnUpdateGoldTableList dataExcept.Count: 0 tableExcept.Count: 0"), 1)
        << "the same tables again";
    EXPECT_GT(Rows().Row(0).value("round").toInt(), 0);
    Picture("baccarat");

    EXPECT_EQ(TextOf(Row("B106") + "/cardOpen"), "Squeeze");
    Tap("tableB106/create");
    Step(0.5);
    EXPECT_EQ(TextOf(popup + "/stakes"), "$10/$2,000");
    Picture("create_baccarat");
    // The popup starts from the row's own channel, 22105; choosing manual moves to 22106. Opened
    // from the lobby's button instead, it starts at 22101.
    EXPECT_EQ(ChannelAskedByCreate(popup), 22105);
    Tap(popup + "/manual");
    EXPECT_EQ(ChannelAskedByCreate(popup), 22106);
    Tap(popup + "/cancel");
    Tap("createTable");
    EXPECT_EQ(ChannelAskedByCreate(popup), 22101);
    Tap(popup + "/cancel");

    Tap("GoldLobby/tab0");
    Step(0.1);
    // Column looks up the model afresh, so after the tab change it reads the hold'em rows, whose
    // channels lie below the first baccarat one.
    EXPECT_THAT(Column(&IGoldTable::CID), testing::Each(testing::Lt(22101u)));
    EXPECT_EQ(DataPool::LobbyState::Instance().CurrentTab, NetCommon::HOLDEM_SUB_TYPE::free_ring);

    Tap("GoldLobby/tab1");
    Step(0.1);
    Tap(Row("B103") + "/join");
    WaitForScene("Baccarat");
    EXPECT_EQ(TableFocus::Current().TID(), "B103");
    EXPECT_EQ(DataPool::LobbyState::Instance().GoldLobbyGameType, NetCommon::GAME_TYPE::holdem);
}

TEST_F(GoldLobbyJourney, AtATableTheListsLeadToMoreTables) {
    const QString second = LayTable({{"cid", 10605}, {"players", 2}});
    const QString first = SitAt({{"cid", 10606}, {"players", {Me(), Caller("Bo")}}});
    Tap("switchBar/table1");
    Step(0.5);
    // A table where the player already sits is listed but cannot be joined again.
    EXPECT_FALSE(Find(Unfold(first) + "/join")->isEnabled());
    Picture("at_table");
    Tap(Unfold(second) + "/join");
    WaitForTable(second);
    EXPECT_FALSE(Find("PopupInGameMultiTable"));
    Tap("sitDown4");
    Tap("PopupInGameBuyin/confirm");

    // With two tables open, the place that leads to the lists has moved from table1 to table2.
    Tap("switchBar/table2");
    Tap("chipSide");
    Step(0.5);
    Picture("at_table_channels");
    Tap("channel10101");
    StepUntil([] { return HoldemTableManager::Instance().TableCount() == 3; });
}

}  // namespace
}  // namespace Corvane
