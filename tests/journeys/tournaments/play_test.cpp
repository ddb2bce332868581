/*
 * Plays whole tournaments against the sandbox's dealer, from taking a seat to the result and back
 * to the lobby. Control and Command steer the dealer by choosing moves, chips, cards and who is
 * eliminated, while the checks compare the screen with the dealer's state. WaitFor watches the
 * screen and Await asks a condition once a second. The longest journey is a chain of fixture steps
 * in which each relies on the seats, chips and purchases left by the one before.
 */
#include "data/tournament/tournament_rank_info.h"
#include "platform/markup.h"
#include "screens/holdem/holdem_main.h"
#include "tournament_test.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;

class Play : public TournamentTest {
protected:
    static constexpr double kLong = 400;

    /// The dealer makes Ada's moves for her.
    void PlayBy(const char* move) { Control({{"cmd", "poker.player"}, {"name", "Ada"}, {"then", move}}); }

    // Reads the dealer's table, not the screen, so the list is current at each call.
    QStringList Opponents(const QString& tid) {
        const Json table = TableState(tid);
        QStringList names;
        for (const Json& seat : table.at("seats")) {
            if (seat.at("name") != "Ada") names.append(ConvertTo<QString>(seat.at("name")));
        }
        return names;
    }

    /// Asks the sandbox only once a second.
    void Await(const std::function<bool()>& condition) {
        // The condition is tested before the first step, so one that already holds costs no time.
        // After 401 steps the exception ends the test, because the steps that follow would work on
        // a wrong state.
        for (int second = 0; !condition(); ++second) {
            if (second > kLong) throw std::runtime_error("The tournament did not get there");
            Step(1);
        }
    }

    /// Deals one hand at Ada's table in which aces beat the last few chips of the loser.
    void KnockOut(const QString& tid, const QString& loser, const QString& winner) {
        // Without the hold a new hand could start between the changes below, with the old chips or
        // cards.
        Control({{"cmd", "poker.hold"}, {"tid", tid}});
        // The running hand is played out first, because chips and deck are meant for the next one.
        Await([&] { return TableState(tid).at("hand").is_null(); });
        // Ten chips are less than a call costs, so the loser is all in on this hand.
        Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", loser}, {"chips", 10}});
        // The winner gets four aces, which nothing can beat on this board, while the loser has
        // just the board's pair of aces. The other players' cards do not matter.
        Control(
            {{"cmd", "poker.deck"},
             {"tid", tid},
             {"hands",
              {{winner.toStdString(), Json::array({"AS", "AH"})}, {loser.toStdString(), Json::array({"7C", "2H"})}}},
             {"board", {"AD", "AC", "9H", "4C", "KS"}}});
        // Released last, when chips and cards are both in place.
        Control({{"cmd", "poker.hold"}, {"tid", tid}, {"on", false}});
    }

    void Bust() {
        // Ada may be alone for a while as tables change, and first() needs a name in the list.
        Await([&] { return !Opponents(MyTID()).empty(); });
        KnockOut(MyTID(), "Ada", Opponents(MyTID()).first());
    }

    void Eliminate(const QStringList& names) {
        Command("eliminate", {{"names", std::vector(names.begin(), names.end())}});
    }

    // Counts the seats at all the tables, so a player who is out counts until the dealer has
    // cleared the seat.
    size_t PlayersLeft() {
        const Json state = Command("state");
        size_t count = 0;
        for (const Json& table : state.at("tables")) count += table.at("seats").size();
        return count;
    }

    // The dealer takes players out over time, so this returns once the seats show exactly that
    // number.
    void ThinOutTo(size_t players) {
        Command("eliminate", {{"leave", players}});
        Await([&] { return PlayersLeft() == players; });
    }

    // Entries include re-entries, so the total can be higher than the number of people.
    void ExpectResultIsTheDealers(int entries) {
        const Json entry = MyEntry();
        EXPECT_EQ(Text("PopupInGameTournamentResult/place"),
                  Format("{0} / {1}", entry.at("rank").dump(), entries).toStdString());
        EXPECT_EQ(Text("PopupInGameTournamentResult/prize"), "Prize " + Money(entry.at("prize")));
    }

    void UseAShotClock() {
        WaitFor("betting", kLong);
        Tap("shotClock");
        // Twenty seconds go past the 15 of a turn, so the betting buttons are still there only
        // because of the shot clock.
        Step(20);
        Picture("shot_clock");
        EXPECT_TRUE(Find("betting")) << "the turn outlasts its 15 seconds";
        EXPECT_THAT(Text("shotClock"), StartsWith("2"));
        Act("call");
    }

    void Rebuy() {
        Bust();
        WaitFor("PopupInGameAddChip", kLong);
        Picture("rebuy");
        // Both rebuys are still open at the offer; the purchase then makes the dealer's count 1.
        EXPECT_THAT(Text("PopupInGameAddChip/time"), HasSubstr("(2/2)"));
        Tap("buy");
        EXPECT_THAT(Dismiss(), HasSubstr("Rebuy complete"));
        EXPECT_EQ(MyEntry().at("rebuys"), 1);
    }

    void TakeTheAddOn() {
        WaitFor("PopupInGameAddOnBreakTime", kLong);
        Picture("break");
        EXPECT_EQ(Text("PopupInGameAddOnBreakTime/title"), "Add-on break");
        // Read before the purchase, so that the stack can be checked against it with the add-on's
        // 50'000.
        const int64_t chips = MyEntry().at("chips").get<int64_t>();
        Tap("addOn");
        // Paid with a ticket, which is why the gold at the end of the journey does not include the
        // add-on.
        Tap("PopupInGameAddChip/ticket");
        Picture("add_on");
        Tap("buy");
        EXPECT_THAT(Dismiss(), HasSubstr("Add-on complete"));
        // One add-on is allowed, so the button goes once it has been bought.
        EXPECT_FALSE(Find("addOn"));
        EXPECT_EQ(TextOf("myPlace/stack"), CommonUtil::ConvertChipToString(chips + 50'000, true, false, false));

        Tap("rankButton");
        Picture("progress_break");
        EXPECT_THAT(Text("breakTimer"), HasSubstr("04min"));
        // Opened from the table, this button closes the details.
        Tap("register");
        WaitUntilGone("PopupInGameAddOnBreakTime", kLong);
    }

    /// Empties Ada's table when two are enough.
    void MoveToAnotherTable() {
        const QString first = MyTID();
        // The state is held by the loop itself, because the tables are a reference into it.
        for (const Json state = Command("state"); const Json& table : state.at("tables")) {
            // One player leaves each of the other two tables, which frees seats there and brings
            // 18 down to 16.
            if (const auto tid = ConvertTo<QString>(table.at("tid")); tid != first) Eliminate({Opponents(tid).first()});
        }
        Await([&] { return PlayersLeft() == 16; });
        // With her opponents gone, Ada's table is broken up and she is given another tid.
        Eliminate(Opponents(first));
        Await([&] { return MyTID() != first; });
        WaitForMyTable();
        Picture("moved");
        EXPECT_FALSE(Find("PopupInGameLoading"));
        EXPECT_EQ(Model().PlayerInfos.size(), TableState(MyTID()).at("seats").size());
    }

    void SeeTheFinalDraw() {
        // Six players fit at one table, which starts the draw for the final.
        Command("eliminate", {{"leave", 6}});
        WaitFor("finalTableDraw", kLong);
        Picture("final_reel");
        WaitFor("finalTableDraw/drawn");
        Picture("final_drawn");
        const Json table = TableState(MyTID());
        EXPECT_EQ(Json(Model().TID), Command("state").at("finalTid"));
        for (const Json& seat : table.at("seats")) {
            // Both sides must agree for every seat: the name drawn sits at the button, and no one
            // else does.
            EXPECT_EQ(seat.at("name") == Text("drawn"), seat.at("seat") == table.at("button"));
        }
        WaitFor("finalTableDraw/count");
        Picture("final_count");
        WaitUntilGone("finalTableDraw");
        EXPECT_TRUE(TableState(MyTID()).at("hand").is_null()) << "the show is over before the first hand";
    }
};

TEST_F(Play, FromThreeTablesToFirstPlace) {
    // The settings feed the steps below: levels of two minutes bring the blind-up soon, and the
    // two rebuys and single add-on are what Rebuy and TakeTheAddOn expect.
    Begin({{"startInMs", 15 * kSecond},
           {"lateRegMs", 6 * kMinute},
           {"blindup_min", 2},
           {"startChip", 50'000},
           {"rebuyCnt", 2},
           {"addonCnt", 1},
           {"in_ticket_item_id", kDailyTicket}});
    const int64_t before = Gold();
    TakeSeat();
    // An assertion, because MoveToAnotherTable needs two tables besides Ada's.
    ASSERT_EQ(Command("state").at("tables").size(), 3u);
    // Needs Ada's own turn, so the dealer starts to move for her afterwards.
    UseAShotClock();
    PlayBy("call");

    WaitFor("PopupInGameBlindUp", kLong);
    Picture("blind_up");
    EXPECT_EQ(Model().BigBlind, TableState(MyTID()).at("bb"));

    Rebuy();
    TakeTheAddOn();
    MoveToAnotherTable();
    SeeTheFinalDraw();

    ThinOutTo(2);
    const QString runnerUp = Opponents(MyTID()).first();
    KnockOut(MyTID(), runnerUp, "Ada");
    WaitFor("PopupInGameTournamentResult", kLong);
    Step(1);
    Picture("first_place");
    EXPECT_EQ(MyEntry().at("rank"), 1);
    // 17 house players and Ada; the rebuy is not a new entry.
    ExpectResultIsTheDealers(18);
    EXPECT_THAT(Text("knockouts"), HasSubstr(runnerUp.toStdString()));
    EXPECT_FALSE(Find("eliminatedBy"));

    Tap("PopupInGameTournamentResult/leave");
    WaitForLobby();
    // The $22 are the buy-in and one rebuy at $11 each. The prize is added to what was left.
    EXPECT_EQ(TextOf("top"),
              "Ada " + CommonUtil::ConvertChipToString(before - Dollars(22) + MyEntry().at("prize").get<int64_t>()));
}

TEST_F(Play, KnockedOutBackInAndOutAgainInTheMoney) {
    Begin({{"startInMs", 10 * kSecond}, {"housePlayers", 48}, {"startChip", 50'000}, {"re_entryCnt", 2}});
    TakeSeat();
    PlayBy("call");
    Bust();
    WaitFor("PopupInGameTournamentResult", kLong);
    Picture("re_entry_offer");
    // The place stays open while a re-entry is on offer; 48 house players and Ada make 49.
    EXPECT_EQ(Text("PopupInGameTournamentResult/place"), "- / 49");
    EXPECT_THAT(Text("eliminatedBy"), HasSubstr(Model().TournamentResult->PlayerWhoE->Name.toStdString()));

    Tap("reEnter");
    WaitForLobby();
    EXPECT_EQ(Text("PopupTournament/register"), "Re-enter");
    Tap("register");
    Picture("re_enter");
    // Two re-entries are still available, and the request below carries the number of the first.
    EXPECT_EQ(Text("price"), "Buy-in $11 (2 / 2)");
    Tap("PopupTournamentReg/confirm");
    WaitForMyTable();
    EXPECT_EQ(LastRequest(CTOS::C_TOURNAMENT_REG).at("re_entry_seq"), 1);
    PlayBy("call");

    const size_t paid = Command("state").at("prizes").size();
    // One player more than there are prizes is the point where play goes hand for hand.
    Command("eliminate", {{"leave", paid + 1}});
    WaitFor("PopupInGameHandForHand", kLong);
    Picture("hand_for_hand");

    // With one more out, all who remain are paid, so Ada can now lose and still win a prize.
    ThinOutTo(paid);
    Step(20);
    Bust();
    WaitFor("PopupInGameTournamentResult", kLong);
    Step(1);
    Picture("prized");
    EXPECT_GT(MyEntry().at("prize"), 0);
    // Ada's second entry raises 49 to 50.
    ExpectResultIsTheDealers(50);
    EXPECT_FALSE(Find("reEnter"));

    // Nobody leaves the result, so it has to close by itself within about a minute.
    WaitFor("PopupOneButton", 61);
    WaitForLobby();
}

TEST_F(Play, ARebuyThatIsLetPassEndsTheTournament) {
    // A count of 9999 is shown as unlimited.
    Begin({{"startInMs", 10 * kSecond}, {"rebuyCnt", 9999}});
    TakeSeat();
    PlayBy("call");
    Bust();
    WaitFor("PopupInGameAddChip", kLong);
    Step(0.1);
    EXPECT_THAT(Text("PopupInGameAddChip/time"), HasSubstr("(Unlimited)"));
    // The offer is left unanswered and runs out, which must not send a rebuy.
    WaitUntilGone("PopupInGameAddChip", 6);
    WaitFor("PopupInGameTournamentResult");
    EXPECT_TRUE(Requests(CTOS::C_TOURNAMENT_REBUY).empty());
    Tap("PopupInGameTournamentResult/leave");
    WaitForLobby();
}

TEST_F(Play, TheChipRankIsAskedOnlyOfAKnownTournament) {
    Begin({{"startInMs", 10 * kSecond}});
    TakeSeat();
    Step(2);
    for (const Json& request : Requests(CTOS::C_TOURNAMENT_MY_CHIP_RANK)) EXPECT_EQ(request.at("mtt_id"), mttID);

    // Until the table's tournament state arrives, there is no tournament to ask about.
    ClearRequests();
    // With no id the first press sends nothing, so the two presses together make one request.
    Model().MTT_ID = 0;
    Holdem::HoldemMain::Instance()->OnClickMyRank();
    Model().MTT_ID = mttID;
    Holdem::HoldemMain::Instance()->OnClickMyRank();
    Step(0.5);
    const auto requests = Requests(CTOS::C_TOURNAMENT_MY_CHIP_RANK);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().at("mtt_id"), mttID);
}

TEST_F(Play, TheTableMarkShowsOursWhileTheTournamentsPictureIsOnItsWay) {
    // The series has a table picture of its own, which does not come.
    Control({{"cmd", "web"},
             {"path", "/cdn/admin-mtt-background-images/table-series.png"},
             {"status", 404},
             {"times", 99}});
    Begin({{"startInMs", 10 * kSecond}, {"mtt_show_id", "major"}});
    TakeSeat();
    EXPECT_EQ(WaitFor("tableMark")->property("name"), "table_mark");
    EXPECT_FALSE(Find("tableLogo"));
}

TEST_F(Play, TheRankPlateShowsTheNumberOfPlayersInGrey) {
    Begin({{"startInMs", 10 * kSecond}});
    TakeSeat();
    // The total is there before the rank, so this waits for the dash to be replaced.
    StepUntil([&] { return Text("rankButton") != "- / 18"; }, 5, "the chip rank");
    // Takes the part before the first space: 7 from "7 / 18".
    const QString rank = TextOf("rankButton").section(' ', 0, 0);
    EXPECT_EQ(Markup::ToHtml(WaitFor("rankButton/label")->property("markup").toString()),
              rank + "<span style=\"color:#494949\"> / 18</span>");
}

TEST_F(Play, ThePrizeAndTheStandingsAreAskedForFromTheTable) {
    Begin({{"startInMs", 10 * kSecond}});
    TakeSeat();
    Tap("tournamentPrize");
    EXPECT_EQ(LastRequest(CTOS::C_TOURNAMENT_PRIZE_AMOUNT).at("mtt_id"), mttID);
    Tap("tournamentRanking");
    EXPECT_EQ(LastRequest(CTOS::C_TOURNAMENT_CHIP_RANK_LIST).at("mtt_id"), mttID);
    const auto& standings = DataPool::TournamentRankInfo::Instance();
    // The request goes out at once but the reply comes later, so the pool is awaited.
    StepUntil([&] { return standings.TotalCount() == 18; }, 5, "the standings");
    EXPECT_EQ(standings.MTTID, mttID);
    Picture("table_controls");
}

TEST_F(Play, ASitAndGoFromItsFirstSeatToItsResult) {
    Launch();
    DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, "Off");
    const int64_t before = Gold();
    Tap("sitGo");
    Tap("channel10301");
    WaitFor("readyBanner");
    StepUntil([&] { return TextOf("readyBanner").contains("3/5"); });
    Picture("sit_and_go_waiting");
    // An order of play exists once the first hand is under way.
    StepUntil([] { return !Model().GameOrder.empty(); });

    const QString tid = Model().TID;
    PlayBy("call");
    for (const QString& name : Opponents(tid))
        Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", name}, {"then", "call"}});
    for (QStringList left = Opponents(tid); !left.empty(); left = Opponents(tid)) {
        KnockOut(tid, left.first(), "Ada");
        // The last knockout can bring the result before the seat is seen empty, so either one ends
        // the wait.
        Await([&] { return Find("PopupInGameResult") || !Opponents(tid).contains(left.first()); });
        // With the last opponent out the game is over, so the table is not asked for again.
        if (left.size() == 1) break;
    }
    WaitFor("PopupInGameResult");
    Picture("sit_and_go_result");
    EXPECT_EQ(Text("PopupInGameResult/rank"), "Place 1");
    // The gold rose by the prize less the $2 entry, so adding the entry back gives the prize: a
    // gain of $6 would mean $8.
    EXPECT_EQ(Text("PopupInGameResult/prize"), "Prize " + Money(Gold() - before + Dollars(2)));
    Tap("PopupInGameResult/ok");
    WaitForLobby();
}

}  // namespace
}  // namespace Corvane
