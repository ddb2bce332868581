// The tournament popups without a server: states and moments that a real tournament reaches only rarely.
#include "foundation/popups.h"

#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "data/tournament/tournament_table_info.h"
#include "data/tournament/tournament_template_info.h"
#include "engine/stage.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane {
namespace {

using namespace Samples;
using NetEvent::CTOS;
using testing::HasSubstr;

// Puts tournaments, tickets and rankings straight into the client's data, opens a popup on them
// and records the requests it sends. Tests move the clock with Step and then, where a popup has to
// look at its state again, call Poll.
class TournamentPopups : public ClientTest {
protected:
    static constexpr uint kID = 7;
    // The tests also write this id as 1001 inside JSON text and item names, so both have to change
    // together.
    static constexpr int kTicket = 1001;

    void SetUp() override {
        OpenWindow();
        DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
        LoadTicket(kDollar);
        // Three levels in group 7. The tests rely on the first big blind of 20, on the second
        // level's 20 / 40 with ante 5, and on there being no fourth level.
        Load(Table::BlindUpDefine,
             "id,blindup_group,hand_seq,sb,bb,ante\n1,7,1,10,20,0\n2,7,2,20,40,5\n3,7,3,50,100,10\n");
        // Recording starts after the window is open and is never reset, so a count covers all
        // popups that a test has opened so far.
        NetworkManager::Instance().OnSend.Add(this,
                                              [this](CTOS ctos, const Json& data) { sent.emplace_back(ctos, data); });
    }

    // Hides the popup of an earlier call first, so a test can call this in a loop and each round
    // gets a popup built on the new tournament. The list is replaced before the popup opens,
    // because the popup finds its tournament there by kID.
    void Open(const QString& popup, const Json& tournament) {
        CommonUtil::HideCurrentVisiblePopup();
        ListTournaments({tournament});
        Show(popup);
    }

    void Show(const QString& popup) {
        CommonUtil::ShowPopupWith(popup, {{"mttID", kID}});
        Step(0.3);
    }

    static Json Ticket(int id, TimeSpan lasts, int item = kTicket) {
        return {{"ticket_id", id}, {"itemId", item},          {"itemType", 3},    {"amount", 1}, {"startTime", In(0s)},
                {"isDel", false},  {"expireTime", In(lasts)}, {"periodSec", 100}, {"state", 0}};
    }
    static void Hold(const std::vector<Json>& tickets) {
        DataPool::MyItemInfo::Instance().SetMyTicketItemList(tickets);
    }

    // The payloads of one kind of request in the order they were sent; empty if there were none.
    std::vector<Json> Sent(CTOS request) const {
        std::vector<Json> found;
        for (const auto& [ctos, data] : sent) {
            if (ctos == request) found.push_back(data);
        }
        return found;
    }

    // Raises the channel state event by hand, as no server is there to cause it.
    void Poll() { Registry().onUpdateChannelState.Raise(); }
    // Runs of spaces and line breaks become one space, so the text of a whole list can be compared
    // as a single line.
    std::string Text(const QString& name) { return TextOf(name).simplified().toStdString(); }

    std::vector<std::pair<CTOS, Json>> sent;
};

TEST_F(TournamentPopups, TheButtonAndTheListsFollowTheClock) {
    // Registration is open from minute 1 to minute 6 and play starts at minute 5. So 61 s falls
    // inside the window, and 361 s is past both the start and the end of registration.
    Open("PopupTournament", Tournament(kID, 5min, Json{{"reg_startTime", In(1min)}, {"reg_endTime", In(6min)}}));
    EXPECT_FALSE(Find("register")->isEnabled());
    Step(61);
    Poll();
    EXPECT_TRUE(Find("register")->isEnabled());
    EXPECT_TRUE(Sent(CTOS::C_TOURNAMENT_CHIP_RANK_LIST).empty());

    Step(300);
    // Two polls in a row, yet one request: the ranking is asked for once after the start and not
    // again at each poll.
    Poll();
    Poll();
    EXPECT_EQ(Sent(CTOS::C_TOURNAMENT_CHIP_RANK_LIST).size(), 1u);
    EXPECT_EQ(Text("register"), "In progress");
    EXPECT_FALSE(Find("register")->isEnabled());

    // With the tournament gone from the list, the open popup has to close by itself.
    ListTournaments({});
    Step(0.3);
    EXPECT_FALSE(Find("PopupTournament"));
}

TEST_F(TournamentPopups, AnOffLineTournamentPastItsWindowAsksForNoStates) {
    // The tournament started two hours ago and its window ended an hour ago, so two seconds of
    // running time must bring no request for states.
    Open("PopupTournament", Tournament(kID, -2h, Json{{"is_off", true}, {"off_endTime", In(-1h)}}));
    Step(2);
    EXPECT_TRUE(Sent(CTOS::C_TOURNAMENT_STATE_LIST).empty());
}

TEST_F(TournamentPopups, FactsAreWordedByTheirRules) {
    // Blinds are rounded with halves going to the even number: at a big blind of 20, both 30 (1.5)
    // and 50 (2.5) read as 2BB. Group 99 has no blinds, which gives a dash. Exactly 9999 means
    // unlimited, while 10000 is an ordinary count. Money is in millionths, so a buy-in of
    // 2,000,000 is $2.
    const struct {
        const char *changes, *fact, *text;
    } cases[]{
        {R"({"startChip":30})", "startChip", "Starting gold 30 (2BB)"},
        {R"({"startChip":50})", "startChip", "Starting gold 50 (2BB)"},
        {R"({"blindup_group":"99"})", "startChip", "Starting gold 5,000 (-)"},
        {"{}", "shotClock", "Extra time None"},
        {R"({"shot_clock_count":9999})", "shotClock", "Extra time Unlimited"},
        {R"({"shot_clock_count":2, "shot_clock_sec":15})", "shotClock", "Extra time 2× / 15s"},
        {R"({"shot_clock_count":10000, "shot_clock_sec":15})", "shotClock", "Extra time 10000× / 15s"},
        {R"({"re_entryCnt":3})", "reEntry", "Re-entries 3×"},
        {R"({"rebuyCnt":9999, "buyin":2000000})", "rebuy", "Rebuy $2 (5,000) · Unlimited"},
        {R"({"multi_phase":2, "start_chip_type":1})", "startChipType", "Day 2 starting gold Your best Day 1 stack"},
        {R"({"multi_phase":4})", "startChipType", "Day 4 starting gold Your stack from Day 3"},
    };
    for (const auto& [changes, fact, text] : cases) {
        Open("PopupTournament", Tournament(kID, 1h, changes));
        EXPECT_EQ(Text(fact), text) << changes;
    }
}

TEST_F(TournamentPopups, TheProgressTabCountsLevelsAndTheHourlyBreak) {
    // Places the clock 40 minutes in before the tournament is listed, so one with a start at
    // minute 35 has been running for five minutes.
    Step(40 * 60);
    Open("PopupTournament", Tournament(kID, 35min, R"({"bl_level_const":5})"));
    Tap("progressTab");
    Step(0.1);
    // The constant 5 is added to the number shown: the first level of the blind table reads as
    // Level 6, and the next blinds are those of its second row.
    EXPECT_EQ(Text("level"), "Level 6");
    EXPECT_EQ(Text("nextBlind"), "Next level 20 / 40 (A 5)");
    Step(6 * 60);
    EXPECT_EQ(Text("level"), "Level 7");

    Step(10 * 60);
    // The clock stands at minute 56 (40 + 6 + 10), and the four minutes left lead up to the full
    // hour.
    EXPECT_THAT(Text("breakTimer"), HasSubstr("04min 00s"));
    // The break ends while another tab is in front, so the progress tab has to be right on return
    // without having been visible at the change.
    Tap("infoTab");
    Step(5 * 60);
    Tap("progressTab");
    Step(0.1);
    EXPECT_FALSE(Find("breakTimer"));
    EXPECT_EQ(Text("level"), "Level 8");
    // Level 8 is the third and last row of the blind table, so there are no next blinds and
    // nothing to count down to.
    EXPECT_EQ(Text("nextBlind"), "Next level -");
    EXPECT_EQ(Text("blindTimer"), "-");
}

TEST_F(TournamentPopups, AnOversizedPrizeTableListsNoMorePlacesThanThePlayers) {
    // Loading the oversized tables reports an error with this text. It is allowed beforehand so
    // that the expected report does not fail the test.
    AllowError("the rest are dropped");
    LoadOversizedPrizeTables();
    Open("PopupTournament", Tournament(kID, 1h, R"({"mtt_maxPlayer":50})"));
    Tap("prizeTab");
    Step(0.1);
    const auto* places = Find("prizes")->property("rows").value<QAbstractItemModel*>();
    // Counted on the model and not on the items, since a list view need not create an item for
    // each row.
    EXPECT_EQ(places->rowCount(), 50);
    EXPECT_THAT(Text("prizes/place1"), HasSubstr("1.00%"));
}

TEST_F(TournamentPopups, TheOwnRowIsPinnedToTheEdgeThatItHasPassed) {
    Open("PopupTournament", Tournament(kID, -1min, R"({"blindup_group":"99"})"));
    Json players = Json::array();
    // Chips fall by one per place from 8,999, so P500 is 500th with 8,500. All share one user key,
    // which leaves the nick in tmt_nick to tell the player's own row.
    for (int i = 1; i <= 2000; ++i)
        players.push_back({{"userkey", "k"}, {"nick", Format("P{0}", i)}, {"chip", 9000 - i}});
    DataPool::TournamentRankInfo::Instance().SetTournamentRankList(
        kID,
        {{"prizeSum", 0}, {"liveCnt", 2000}, {"tmt_nick", "P500"}, {"rankList", players}, {"dropList", Json::array()}});
    Tap("playerTab");
    Step(0.1);
    EXPECT_EQ(Text("pinnedBelow"), "500 8,500");

    // Scrolls far past row 500. The own row was below the visible part before and is above it now,
    // so the pinned copy changes edges.
    Find("ranking/list")->setProperty("contentY", 96 * 1000);
    Step(0.1);
    EXPECT_EQ(Text("pinnedAbove"), "500 8,500");
    // Of the 2,000 players only the rows near the visible part may exist as items.
    EXPECT_LT(FindAll("ranking/player").size(), 40);

    Tap("progressTab");
    Step(0.1);
    // The largest stack is P1's; the dash stands where blinds would be, because group 99 has none.
    EXPECT_EQ(Text("maxChip"), "Largest stack 8,999 (-)");
}

TEST_F(TournamentPopups, PlayersArriveInTheTableRowInSightAndMoveNothingElse) {
    Open("PopupTournament", Tournament(kID, -1min));
    Json tables = Json::array();
    for (int i = 1; i <= 20; ++i) tables.push_back({{"tid", Format("t{0}", i)}, {"userCnt", 2}});
    auto& pool = DataPool::TournamentTableInfo::Instance();
    pool.SetTournamentTableList({{"tblList", tables}});
    // Plays the server's answer to an unfolded table: stores two players under its id, takes down
    // the loading cover and lets half a second pass.
    const auto answer = [&](const char* tid) {
        pool.SetTablePlayerList(
            {{"tid", tid},
             {"list", Json::parse(R"([{"nick":"P","chip":5,"userkey":1}, {"nick":"Q","chip":1,"userkey":2}])")}});
        CommonUtil::HideLoading();
        Step(0.5);
    };
    Tap("playerTab");
    Tap("tableTab");
    Step(0.1);

    Tap("table2/unfold");
    answer("t2");
    EXPECT_EQ(FindAll("table2/player").size(), 2u);

    // The answer for this table is held back until the list has been scrolled away from it.
    Tap("table1/unfold");
    QQuickItem* list = Find("tables/list");
    // The list keeps its current row made even when it is far from sight.
    const auto inSight = [list](const QQuickItem* row) {
        return row->mapRectToItem(list, row->boundingRect()).intersects(list->boundingRect());
    };
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    Step(0.1);
    const double scrolled = list->property("contentY").toDouble();
    // Checked first, because the comparison of scroll positions proves nothing if table 1 is still
    // in sight.
    ASSERT_FALSE(inSight(Find("table1")));
    answer("t1");
    EXPECT_EQ(list->property("contentY").toDouble(), scrolled);
    EXPECT_FALSE(inSight(Find("table1")));

    // Back in sight, the row that was opened out of sight is open, with the players that came meanwhile.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    Step(0.1);
    EXPECT_EQ(Find("table1/unfold")->property("icon").toString(), "chevron_up");
    EXPECT_EQ(FindAll("table1/player").size(), 2u);
    // Folding table 1 removes its players only; table 2 keeps its two.
    Tap("table1/unfold");
    EXPECT_EQ(FindAll("table1/player").size(), 0u);
    EXPECT_EQ(FindAll("table2/player").size(), 2u);
}

TEST_F(TournamentPopups, TheEndOfAPhaseClosesItsProgressAndQualifiesWhoIsStillIn) {
    // Tournament 7 is the first day of group 1 and names tournament 8, which starts in 20 hours,
    // as its next phase.
    const Json phases{{"multi_group", 1}, {"multi_phase", 1}, {"next_mtt_id", 8}};
    const Json dayTwo = Tournament(8, 20h, R"({"multi_group":1, "multi_phase":2})");
    ListTournaments({Tournament(kID, -1h, phases), dayTwo});
    Show("PopupTournament");
    Tap("progressTab");
    Step(0.1);
    ASSERT_TRUE(Find("progress")->isVisible());

    // The same tournament with its end filled in, listed while the progress tab is open. The popup
    // must disable that tab and fall back to the info tab.
    Json ended = Tournament(kID, -1h, phases);
    ended.update({{"mtt_state", 2}, {"tmt_finishTime", In(-1min)}});
    ListTournaments({ended, dayTwo});
    Poll();
    Step(0.1);
    EXPECT_FALSE(Find("progressTab")->isEnabled());
    EXPECT_TRUE(Find("info")->isVisible());

    // Two players are still in, so places for those who dropped out begin at 3. Cedar, with the
    // later dropTime, comes before Dune. The entries of dropList are JSON text, whereas those of
    // rankList are objects.
    DataPool::TournamentRankInfo::Instance().SetTournamentRankList(
        kID,
        {{"prizeSum", 0},
         {"liveCnt", 2},
         {"tmt_nick", ""},
         {"rankList",
          {{{"userkey", "a"}, {"nick", "Ash"}, {"chip", 7000}}, {{"userkey", "b"}, {"nick", "Birch"}, {"chip", 3000}}}},
         {"dropList", {R"({"nick":"Cedar","dropTime":2})", R"({"nick":"Dune","dropTime":1})"}}});
    Tap("playerTab");
    Step(0.1);
    EXPECT_EQ(Text("ranking/list"), "Qualified Ash 7,000 Qualified Birch 3,000 3 Cedar Eliminated 4 Dune Eliminated");
    const QList<QQuickItem*> rows = FindAll("ranking/player");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1]->property("textColor"), rows[0]->property("textColor"));
    EXPECT_NE(rows[2]->property("textColor"), rows[0]->property("textColor")) << "those who are out are greyed";
}

TEST_F(TournamentPopups, ACancelFormCancelsEvenWithoutATicketAndInTheLastMinute) {
    ListTournaments({Tournament(kID, 70s, R"({"isTicketOnly":true, "in_ticket_item_id":1001})")});
    // Has to come between listing and showing, so Open is not used here. The registration names
    // ticket 3, but the player holds no tickets.
    Register(kID).TicketID = 3;
    Show("PopupTournamentReg");
    EXPECT_EQ(Text("price"), "Ticket T");
    // Leaves about 50 of the 70 seconds, so the cancellation is sent within the last minute.
    Step(20);
    Tap("confirm");
    EXPECT_EQ(Sent(CTOS::C_TOURNAMENT_REG_CANCEL).size(), 1u);
    EXPECT_TRUE(Sent(CTOS::C_TOURNAMENT_REG).empty());
}

TEST_F(TournamentPopups, AGreyedChoiceIgnoresTapsAndAnExpiredTicketPaysNothing) {
    Open("PopupTournamentReg", Tournament(kID, 1h, R"({"isTicketOnly":true, "in_ticket_item_id":1001})"));
    const QQuickItem* money = Find("money");
    // Taps a point on the canvas instead of the named item, so the press lands there even though
    // the choice is disabled.
    TapAt(money->mapToItem(Stage::Instance().Canvas(), {10, 10}));
    EXPECT_EQ(Text("price"), "Ticket T");
    EXPECT_FALSE(Find("confirm")->isEnabled());

    Hold({Ticket(1, 1min)});
    Open("PopupTournamentReg", Tournament(kID, 1h, R"({"in_ticket_item_id":1001})"));
    Tap("ticket");
    // The ticket runs out after it was chosen, with no poll in between. Confirming must then send
    // nothing, show no loading cover and leave both the ticket and the button disabled.
    Step(61);
    Tap("confirm");
    EXPECT_TRUE(Sent(CTOS::C_TOURNAMENT_REG).empty());
    EXPECT_FALSE(Find("ticket")->isEnabled() || Find("confirm")->isEnabled() || Find("PopupLoading"));

    Tap("money");
    Tap("confirm");
    // Paying with money is sent as ticket id 0.
    EXPECT_EQ(Sent(CTOS::C_TOURNAMENT_REG).at(0).at("ticket_id"), 0);
}

TEST_F(TournamentPopups, APersonalTournamentCautionsOnceForItsGroup) {
    DataPool::TournamentTemplateInfo::Instance().SetData(Json::parse(R"({"list":[], "tabsetList":[], "showList":[
        {"mtt_show_id":"own", "top_type":false, "font_color":"", "bg_img":"", "off_info_img":"", "table_img":"",
         "tabset_type":0, "tabset_id":"1", "mtt_popup_link":"", "is_personal":true}]})"));
    // Opens the form anew each time, so whether the caution was accepted has to be remembered
    // outside the popup.
    const auto confirm = [&] {
        Open("PopupTournamentReg", Tournament(kID, 1h, R"({"mtt_show_id":"own", "multi_group":4})"));
        Tap("confirm");
        Step(0.3);
    };
    confirm();
    SavePicture("tournaments/caution");
    // Closing is not accepting: the next confirm brings the caution up again, and still nothing
    // has been sent.
    Tap("PopupTournamentCaution/close");
    confirm();
    EXPECT_TRUE(Sent(CTOS::C_TOURNAMENT_REG).empty());
    Tap("PopupTournamentCaution/confirm");
    confirm();
    EXPECT_FALSE(Find("PopupTournamentCaution"));
    // One request comes from accepting the caution, the other from the confirm after it, which no
    // longer cautions.
    EXPECT_EQ(Sent(CTOS::C_TOURNAMENT_REG).size(), 2u);
}

TEST_F(TournamentPopups, ATicketRowLeadsToItsTournamentsUntilItExpires) {
    ListTournaments({Tournament(kID, 1h, R"({"in_ticket_item_id":1001})"), Tournament(8, 1h)});
    QQuickItem* list = Stage::Instance().Create("TicketListAdapterView", Stage::Instance().SceneLayer());
    // The view stands here without a popup around it, so its size is set by hand.
    list->setSize({1000, 900});
    Step(0.1);
    EXPECT_EQ(Text("tickets"), "You have no tickets");

    Hold({Ticket(1, 1min), Ticket(2, 50h), Ticket(3, 50h)});
    Step(61);
    SavePicture("tournaments/tickets");
    // Tickets of one item share a row when they expire together. Just under 50 hours is a little
    // over two days and is rounded up to three.
    EXPECT_EQ(Text("tickets"), "Tx1 Expired Tx2 3 days");
    EXPECT_FALSE(Find("ticket1001")->isEnabled());

    // Leaves one ticket that is still valid, so the name ticket1001 now leads to a row that can be
    // tapped.
    Hold({Ticket(2, 50h)});
    Tap("ticket1001");
    Step(0.3);
    EXPECT_TRUE(Find("PopupEntranceAvailable/mtt7"));
    EXPECT_FALSE(Find("PopupEntranceAvailable/mtt8"));
}

}  // namespace
}  // namespace Corvane
