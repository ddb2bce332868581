/*
 * Plays with Ada at several tables at once and checks that switching, leaving, reconnecting and
 * restarting keep cards, bets and payouts with the right table. Tables are laid at the scripted
 * dealer, and the bar's buttons table0, table1 and so on lead to them. Model() describes the table
 * on screen, so tests that care about another one ask the registry or the dealer. EndedByFolds
 * plays a hand that ends out of sight and returns to it in three ways.
 */
#include "engine/application.h"
#include "flow/game/game_manager.h"
#include "journeys/holdem/scene_test.h"
#include "protocol/messages/lobby.h"
#include "protocol/network_manager.h"
#include "screens/holdem/felt/current_table.h"
#include "screens/holdem/multi_table/table_button_manager.h"
#include "screens/holdem/seats/player.h"

namespace Corvane {
namespace {

class MultiTable : public HoldemSceneTest {
protected:
    /// Ada sits at that many tables of rising stakes, with the first on screen.
    void SitAtTables(int count) {
        for (int i = 0; i < count; ++i) tids_.append(LayTable(Three({}, {}, kRingChannel + i)));
        Launch();
        // The bar holds a button per table and one slot to add another, with four places at most:
        // one table gives 2, two give 3, and four still give 4.
        StepUntil([&] { return Bar().size() == std::min(count + 1, 4); });
        Show(tids_[0]);
    }

    /// The table of each button; empty for the slot that adds one.
    QStringList Bar() {
        QStringList tids;
        // The next number to look for is the length of the list so far, so the walk ends at the
        // first missing button.
        while (const QQuickItem* button = Find(Format("table{0}", tids.size())))
            tids << button->property("tid").toString();
        return tids;
    }

    void Show(const QString& tid) {
        // The table must be in the bar: for any other, indexOf gives -1, and no button has that
        // number.
        Tap(Format("table{0}", Bar().indexOf(tid)));
        ASSERT_EQ(Model().TID, tid);
    }

    // Shares no card with those checked at the first table, so cards left over from the wrong
    // table would be noticed.
    static Json Kings() {
        return {
            {"button", 1}, {"hands", {{"Ada", Json::array({"KC", "KH"})}}}, {"board", {"2D", "5S", "8H", "JC", "QD"}}};
    }

    QStringList Pictures(const QString& name) {
        QStringList pictures;
        // The last two characters are the code, as AS in CardB_AS. A back cannot pass for a card:
        // Card_Back_Red would give ed.
        for (const QQuickItem* card : FindAll(name)) pictures << card->property("mainCard").toString().right(2);
        pictures.sort();
        return pictures;
    }

    QStringList tids_;
};

TEST_F(MultiTable, TheWaitingTableTakesTheFocusAndASwitchInMidAnimationShowsTheRightCards) {
    SitAtTables(2);
    Deal(tids_[0], Aces());
    Deal(tids_[1], Kings());
    WaitForTurn();
    // Both tables now wait for Ada at the same time, the second behind its button.
    WaitFor("table1/timeGauge");
    EXPECT_EQ(Model().TID, tids_[0]) << "nothing interrupts the player's turn";
    Picture("two_tables");

    // Once her turn here is over, the focus moves by itself, with no tap on the second table.
    Act("call");
    WaitForTable(tids_[1]);
    Act("call");

    // Back to the first table, and away again while its flop is in the air.
    Show(tids_[0]);
    // Leaves as soon as one board card exists, so the switch cuts the flop's animation short.
    // After the return the whole flop must lie there.
    StepUntil([&] { return !FindAll("board/card").isEmpty(); });
    Show(tids_[1]);
    Step(0.2);
    Show(tids_[0]);
    Step(0.5);
    EXPECT_THAT(Pictures("board/card"), ElementsAre("7H", "AD", "TS"));
    EXPECT_THAT(Pictures("myPlace/card"), ElementsAre("AH", "AS"));
    EXPECT_TRUE(TextOf("onlyPot").endsWith("$3")) << TextOf("onlyPot").toStdString();

    const auto finished = [&](const QString& tid) { return TableState(tid)["finishedHands"] == 1; };
    while (!finished(tids_[0]) || !finished(tids_[1])) {
        // The focus follows her turns, so the buttons may come up at either table. The wait also
        // ends when both hands are over, since no buttons would come then.
        StepUntil([&] { return Find("betting") || (finished(tids_[0]) && finished(tids_[1])); });
        if (Find("betting")) Act("call");
    }
    Step(10);
    // Acting on the flop, turn and river sends checks: 3 streets x 2 tables = 6.
    EXPECT_EQ(CountOf(CTOS::C_BET_CHECK), 6) << "no turn ran out";
    for (const QString& tid : tids_) {
        Show(tid);
        Step(1);
        ExpectMyStackIsTheDealers(tid);
    }
}

TEST_F(MultiTable, WithoutAutomaticFocusAPreselectedActionIsSentFromTheBackground) {
    SitAtTables(2);
    SetSetting(GameSettingType::AutoFocus, "off");
    Deal(tids_[0], Aces(3));
    Tap("bookCall");
    Show(tids_[1]);
    // The booked call goes out when Ada's turn comes at the table she has left, and must carry
    // that table's id while the screen stays where it is.
    WaitForRequest(CTOS::C_BET_CALL);
    EXPECT_EQ(LastRequest(CTOS::C_BET_CALL)["tid"], Json(tids_[0]));
    EXPECT_EQ(Model().TID, tids_[1]);
}

TEST_F(MultiTable, ASwipeGoesToTheNeighbourAndLeavingClosesTheGap) {
    SitAtTables(4);
    const QStringList bar = Bar();
    Show(bar[0]);
    const auto swipe = [&](double travel) {
        Drag({540, 600}, {540 + travel, 600});
        return bar.indexOf(Model().TID);
    };
    // The first table has no neighbour on that side, 120 units are too short, and 300 units to the
    // left reach the next table.
    EXPECT_EQ(swipe(300), 0);
    EXPECT_EQ(swipe(-120), 0);
    EXPECT_EQ(swipe(-300), 1);

    // A sit-out booked at a later table outlives the move of its button.
    Show(bar[2]);
    Deal(bar[2], Aces());
    ChooseFromMenu("away");
    Tap("PopupInGameMenu/last");
    // Plays the hand out: winners stays null until it is decided.
    while (TableState(bar[2])["hand"]["winners"].is_null()) {
        Act("call");
        Settle();
    }
    Show(bar[1]);
    ChooseFromMenu("leave");
    StepUntil([&] { return Bar() == QStringList{bar[0], bar[2], bar[3], ""}; }, 2);
    EXPECT_EQ(Model().TID, bar[0]);
    // The bar closes up before this request goes out, so the count of 0 has to be checked ahead of
    // the wait for it.
    EXPECT_EQ(CountOf(CTOS::C_RESOVE_EMPTY_GAME), 0);
    WaitForRequest(CTOS::C_RESOVE_EMPTY_GAME);
    // This table had the button table2 when the sit-out was booked and has table1 now; the choice
    // must have stayed with the table.
    EXPECT_EQ(SeatOf(bar[2])["away"], true);
    Picture("three_tables");
}

TEST_F(MultiTable, AddingAWatchedTableAndComingBackRestoresTheChatButton) {
    SitAtTables(1);
    const QString watched = LayTable({{"cid", 10105}, {"players", 3}});
    Tap("table1");
    Picture("add_table");
    Join(watched);
    EXPECT_THAT(Bar(), ElementsAre(tids_[0], watched, ""));
    EXPECT_FALSE(Find("PopupInGameMultiTable") || Find("chat"));
    EXPECT_EQ(TextOf("table1"), "Watching");
    Show(tids_[0]);
    EXPECT_TRUE(Find("chat"));
}

TEST_F(MultiTable, AtAGoldOmahaTableTheChipSideOpensOnHoldem) {
    SitAtTables(1);
    for (const auto kind : {NetCommon::HOLDEM_SUB_TYPE::gold_omahaRing, NetCommon::HOLDEM_SUB_TYPE::gold_omahaAOF}) {
        // These kinds have a tab on neither side.
        Model().SubType = kind;
        Tap("table1");
        auto* popup = WaitFor("PopupInGameMultiTable");
        EXPECT_TRUE(popup->property("showGoldTab").toBool());
        EXPECT_EQ(popup->property("currentTab"), 0);
        Tap("chipSide");
        Step(0.2);
        EXPECT_EQ(popup->property("currentTab"), 0);
        EXPECT_EQ(popup->property("subType"), ToNumber(NetCommon::HOLDEM_SUB_TYPE::ring));
        PressBack();
        WaitUntilGone("PopupInGameMultiTable");
    }
}

TEST_F(MultiTable, ThePlayerCanActAgainAfterADropInMidHand) {
    SitAtTables(2);
    Deal(tids_[0], Aces());
    Act("call");
    WaitForTurn();
    // Forgets the joins of the launch, so the two waited for below, one per table, come from the
    // reconnection.
    ClearRequests();
    DropConnection();
    WaitForRequest(CTOS::C_JOIN_TABLE, 2);
    WaitForTable(tids_[0]);
    Picture("reconnected");
    EXPECT_THAT(Bar(), testing::UnorderedElementsAre(tids_[0], tids_[1], ""));
    EXPECT_THAT(Pictures("myPlace/card"), ElementsAre("AH", "AS"));
    EXPECT_THAT(Pictures("board/card"), ElementsAre("7H", "AD", "TS"));
    CallDown();
    // One check each on the flop, turn and river: the flop's turn, open when the connection
    // dropped, is still hers.
    EXPECT_EQ(CountOf(CTOS::C_BET_CHECK), 3);
    Step(3);
    ExpectMyStackIsTheDealers(tids_[0]);
}

TEST_F(MultiTable, AReconnectionShowsNoSlotUntilTheTablesReturnAndAHeldOneKeepsItsPlace) {
    SitAtTables(2);
    // The first table is being moved, as a tournament moves its players, when the connection drops.
    Holdem::TableButtonManager::Instance()->HoldTable(tids_[0], true, false);
    GameManager::Instance().OnResetTableButtons.Raise();
    StepFrame();
    EXPECT_THAT(Bar(), testing::IsEmpty()) << "nothing to add a table with while the joined ones are on their way";

    auto& registry = HoldemTableManager::Instance();
    // The tables return in the opposite order, yet the held first table must get its old place.
    for (const QString& tid : {tids_[1], tids_[0]}) registry.OnAddTable.Raise(tid, true);
    StepFrame();
    EXPECT_THAT(Bar(), ElementsAre(tids_[0], tids_[1], ""));

    // Held behind a free button, it still takes its own table and stays behind the place of the one to come.
    Holdem::TableButtonManager::Instance()->HoldTable(tids_[1], true, false);
    GameManager::Instance().OnResetTableButtons.Raise();
    registry.OnAddTable.Raise(tids_[1], true);
    StepFrame();
    ASSERT_TRUE(Find("table1"));
    EXPECT_EQ(Find("table1")->property("tid").toString(), tids_[1]);
    registry.OnAddTable.Raise(tids_[0], true);
    StepFrame();
    EXPECT_THAT(Bar(), ElementsAre(tids_[0], tids_[1], ""));
}

TEST_F(MultiTable, ThePlayerCanActAtBothTablesAfterARestart) {
    SitAtTables(2);
    Deal(tids_[0], Aces());
    Deal(tids_[1], Kings());
    WaitFor("table1/timeGauge");
    Restart();
    Launch();
    // Cleared after the restart, so the calls collected below come from the new run.
    ClearRequests();
    for (const QString& tid : tids_) {
        Show(tid);
        Act("call");
    }
    std::set<Json> called;
    for (const Json& request : Requests(CTOS::C_BET_CALL)) called.insert(request["tid"]);
    EXPECT_EQ(called, (std::set<Json>{tids_[0], tids_[1]}));
}

/// Ada, Bo and Cy at seats 1, 3 and 5 of six, where Ada and Bo fold and Cy takes the blinds, while that hand's table is
/// not in front of her. Whether she taps that table, it comes back when she leaves the other, or she returns to it from
/// the background, its pot is paid to the seats of its own table. The table that she taps away from is heads-up and has
/// no seat 5; the one that she leaves has six seats, and nobody at seat 5.
enum class WayBack { ByATap, ByLeavingTheOther, FromTheBackground };

std::string NameOf(WayBack way) {
    switch (way) {
        case WayBack::ByATap: return "ByATap";
        case WayBack::ByLeavingTheOther: return "ByLeavingTheOther";
        case WayBack::FromTheBackground: return "FromTheBackground";
    }
    return {};
}

class EndedByFolds : public MultiTable, public testing::WithParamInterface<WayBack> {
protected:
    QString Other() const { return tids_[0]; }
    QString Winners() const { return tids_[1]; }

    void SitAtBoth() {
        Json ada = Me();
        ada.update({{"seat", 1}, {"then", "fold"}});
        Json bo = Caller("Bo", {"fold"});
        bo["seat"] = 3;
        Json cy = Caller("Cy");
        cy["seat"] = 5;
        const int otherSize = GetParam() == WayBack::ByLeavingTheOther ? 6 : 2;
        tids_.append(LayTable({{"size", otherSize}, {"players", {Me(), Caller("Bo")}}}));
        tids_.append(LayTable({{"cid", kRingChannel + 1}, {"size", 6}, {"players", {ada, bo, cy}}}));
        Launch();
        StepUntil([&] { return Bar().size() == 3; });
        // With automatic focus on, Ada's turns could bring a table to the front, and the way back
        // would no longer be the one under test.
        SetSetting(GameSettingType::AutoFocus, "off");
        Show(GetParam() == WayBack::FromTheBackground ? Winners() : Other());
    }

    /// The hand ends while the app is away; coming back signs in again and rejoins the tables.
    void EndInTheBackground() {
        ClearRequests();
        Application::Instance().SetPaused(true);
        StepUntil([&] { return TableState(Winners())["hand"]["winners"].is_array(); }, 60, "the end of the hand");
        ASSERT_FALSE(NetworkManager::Instance().IsConnect()) << "the end reaches the app only when it is back";
        Application::Instance().SetPaused(false);
        // The sign-in is awaited first because IsReconnectGame may still be false right after the
        // return, and the next wait would then end at once.
        StepUntil([&] { return CountOf(CTOS::C_GET_USER_INFO) > 0; }, 30, "the sign-in");
        StepUntil([&] { return !GameManager::Instance().IsReconnectGame(); }, 10, "the tables after the sign-in");
        ASSERT_EQ(Model().TID, Winners());
    }
};

TEST_P(EndedByFolds, ItsPotGoesToTheWinnersSeatOfThatTable) {
    SitAtBoth();
    // Three-handed, the button acts first: Ada folds at seat 1, Bo folds his small blind at seat
    // 3, and Cy wins with the big blind at seat 5.
    Deal(Winners(), {{"button", 1}});
    // Asks the registry's entry for the hidden table, as Model() belongs to the one on screen.
    const auto hasEnded = [&] { return HoldemTableManager::Instance().Item(Winners())->RecvEndGame; };
    switch (GetParam()) {
        case WayBack::ByATap:
            StepUntil(hasEnded, 60, "the end of the hand");
            Show(Winners());
            break;
        case WayBack::ByLeavingTheOther:
            StepUntil(hasEnded, 60, "the end of the hand");
            ChooseFromMenu("leave");
            WaitForTable(Winners());
            break;
        case WayBack::FromTheBackground: EndInTheBackground(); break;
    }

    WaitFor("seat5/winAmount", 2);
    // The expected winner and amount come from the dealer's record of the last hand, so they do
    // not depend on what the client shows.
    const Json won = Control({{"cmd", "poker.results"}, {"tid", Winners()}}).at("hands").back().at("winners").at(0);
    EXPECT_EQ(won.at("name"), "Cy");
    EXPECT_EQ(TextOf("seat5/winAmount"), Holdem::TableAmountText(won.at("amount").get<int64_t>(), true));
    EXPECT_TRUE(Find("seat5")->findChild<Holdem::Player*>()->winner) << "the winner mark is on Cy's view";
    Step(3);
    EXPECT_TRUE(FindAll("bet/amount").empty()) << "the blinds went to the pot";
    // A pot paid to a wrong seat would leave a stack that differs from the dealer's.
    const Json state = TableState(Winners());
    for (const Json& seat : state.at("seats")) {
        EXPECT_EQ(TextOf(Format("seat{0}/stack", seat.at("seat").get<int>())),
                  Holdem::TableAmountText(seat.at("chips").get<int64_t>()))
            << seat.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(WaysBack, EndedByFolds,
                         testing::Values(WayBack::ByATap, WayBack::ByLeavingTheOther, WayBack::FromTheBackground),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace Corvane
