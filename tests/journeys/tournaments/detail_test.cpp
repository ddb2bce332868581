/*
 * Compares the tournament details with the dealer's own state, tab by tab, then watches a table as
 * a registered player who has no seat. A second journey goes from one phase of a series to another
 * through the popups that link them. OpenDetail works on mttID, which OpenListed points at a
 * tournament found by its title.
 */
#include "tournament_test.h"

namespace Corvane {
namespace {

class Detail : public TournamentTest {
protected:
    /// One of the sandbox's own programme.
    void OpenListed(const QString& title) {
        // There is no break, so the last unfinished match wins; without a match mttID keeps its
        // value.
        for (const auto& tournament : DataPool::ChannelInfo::Instance().GetTournamentChannelInfo()) {
            if (tournament->MTTTitle == title && !tournament->IsFinished()) mttID = tournament->MTTID;
        }
        OpenDetail();
    }

    void ScrollRanking(double to) {
        Find("ranking/list")->setProperty("contentY", to);
        Step(0.1);
    }
};

TEST_F(Detail, ARunningTournamentShowsWhatTheDealerHasAndCanBeWatched) {
    // Started 22 minutes ago with 30 minutes of late registration, so 8 minutes remain to join.
    // Ada makes the 40 house players 41.
    Begin({{"startInMs", -22 * kMinute}, {"housePlayers", 40}, {"lateRegMs", 30 * kMinute}, {"mtt_show_id", "daily"}});
    // Refusing the entry keeps Ada in the lobby, where the details stay open.
    RefuseNext(CTOS::C_TOURNAMENT_ENTER, NetError::CODE::TMT_LIMIT);
    Register();
    Step(1);
    // Taken once and compared with all the tabs below.
    const Json truth = Command("state");

    Tap("prizeTab");
    Picture("prizes");
    for (size_t place = 1; place <= truth.at("prizes").size(); ++place) {
        // Places count from 1, the dealer's array from 0.
        EXPECT_THAT(Text(Format("prizes/place{0}", place)), HasSubstr(Money(truth["prizes"][place - 1]["prize"])));
    }
    Tap("blindTab");
    Picture("blinds");
    // The space after the number keeps level 1 from matching level 10.
    EXPECT_THAT(Text("levels/current"), StartsWith(truth.at("level").dump() + ' '));

    Tap("progressTab");
    Picture("progress");
    EXPECT_EQ(Text("progress/level"), "Level " + truth.at("level").dump());
    EXPECT_EQ(Text("progress/userCount"), "Players left 41/41");
    EXPECT_EQ(Text("progress/prize"), "Prize " + Money(truth.at("prizePool")));

    Tap("playerTab");
    Picture("ranking");
    EXPECT_THAT(Text("pinnedBelow"), HasSubstr("Ada"));
    const int myIndex = Find("ranking")->property("myIndex").toInt();
    // Rows are 96 high, so Ada's row lands seven rows, or 672, below the top. With her own row in
    // view, the pinned copy has to go.
    ScrollRanking(96 * (myIndex - 7));
    EXPECT_TRUE(Find("ranking/mine"));
    EXPECT_FALSE(Find("pinnedBelow") || Find("pinnedAbove"));

    Tap("tableTab");
    Tap("table1/unfold");
    Picture("tables");
    EXPECT_THAT(Text("table1"), HasSubstr(truth["tables"][0]["seats"][0]["name"].get<std::string>()));
    Tap("table1/unfold");
    Tap("table1/unfold");
    // Folding the table and opening it again uses the players already fetched.
    EXPECT_EQ(Requests(CTOS::C_TMT_LOBBY_TABLE_PLAYER_LIST).size(), 1u);

    Tap("table1/watch");
    WaitForTable(CommonUtil::ConvertTo<QString>(truth["tables"][0]["tid"]));
    Step(5);
    Picture("watching");
    EXPECT_TRUE(Find("watching"));
    // Someone who watches has no place of their own.
    EXPECT_EQ(Text("rankButton"), "- / -");
    ChooseFromMenu("leave");
    WaitForLobby();
}

TEST_F(Detail, ThePhasesOfASeriesLeadToEachOther) {
    Begin({{"startInMs", 10 * kMinute}});
    OpenListed("SeriesDayOne");
    EXPECT_FALSE(Find("prizeTab"));
    EXPECT_EQ(Text("endType"), "Ends When 4 players remain");
    Tap("nextTournament");
    Picture("target_event");
    EXPECT_EQ(Text("PopupEntranceAvailable/title"), "Target event");

    Tap("PopupEntranceAvailable/tournament");
    Picture("later_phase");
    EXPECT_EQ(Text("PopupTournament/card/name"), "Series Day 2");
    EXPECT_EQ(Text("startChipType"), "Day 2 starting gold Your Day 1 stacks combined");
    // The stacks come from Day 1, so neither a fixed starting stack nor an end of registration is
    // shown.
    EXPECT_FALSE(Find("startChip") || Find("regEndTime"));
    Tap("qualifyingSchedule");
    Step(0.5);
    EXPECT_THAT(Text("PopupEntranceAvailable"), HasSubstr("Series Day 1"));
    PressBack();

    OpenListed("LiveFinal");
    Picture("live");
    EXPECT_TRUE(Find("offInfo"));
    EXPECT_FALSE(Find("minMaxUser"));
}

}  // namespace
}  // namespace Corvane
