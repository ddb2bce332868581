/*
 * Measures the felt: names, amounts, tags and printed decorations have to fit their area without
 * covering one another, and seats have to be drawn at the right places. The parameterized test
 * plays one hand per layout and checks the boxes twice, with the bets out and at the showdown.
 * Other tests look at a reservation, at the layout's log lines and at the logo, banner and mark.
 * Boxes are mapped to the canvas first, so items with different parents can be compared.
 */
#include "engine/stage.h"
#include "felt_test.h"
#include "screens/holdem/felt/table.h"

namespace Corvane {
namespace {

struct Layout {
    int seats;
    bool omaha;
    bool finalTable = false;
};

class FeltLayoutTest : public FeltTest, public testing::WithParamInterface<Layout> {
protected:
    /// Names, stacks, tags and amounts all stay between the bars, and clear of each other, of the board and of what
    /// is printed on the felt.
    void ExpectNothingOverlaps() {
        QList<std::pair<QString, QRectF>> boxes;
        for (const char* name : {"name", "stack", "winner", "action", "state", "odds", "handRank", "amount", "blind",
                                 "board/card", "tableLogo", "finalBanner", "blinds"}) {
            for (QQuickItem* item : FindAll(name)) {
                const QRectF box = item->mapRectToItem(Stage::Instance().Canvas(), {QPointF(), item->size()});
                const QString label = name + (' ' + item->property("text").toString());
                EXPECT_TRUE(QRectF(0, 150, 1080, 1550).contains(box)) << label.toStdString();
                // Only a player's name may be shortened to fit; other text must be shown whole.
                EXPECT_FALSE(item->property("truncated").toBool() && !label.startsWith("name")) << label.toStdString();
                for (const auto& [other, otherBox] : boxes) {
                    EXPECT_FALSE(box.intersects(otherBox)) << label.toStdString() << " and " << other.toStdString();
                }
                // Stored boxes lose one unit on each side, so neighbours that merely touch, or
                // overlap by less than a unit, pass.
                boxes.append({label, box.adjusted(1, 1, -1, -1)});
            }
        }
    }
};

TEST_P(FeltLayoutTest, LongNamesAndLargeAmountsFit) {
    const auto [seats, omaha, finalTable] = GetParam();
    const std::array names{"Maximiliana Wolfeschlegel", "Ada",   "WWWWWWWWWWWW",
                           "포커왕김철수입니다만",      "Bo",    "Montgomery-Smythe",
                           "ポーカーの達人さん",        "Okapi", "Juniper"};
    Json players = Json::array();
    // Stacks fall by $1,111 a seat, from $99,999 down to $91,111 at the ninth, so they stay five
    // digits wide.
    for (int i = 0; i < seats; ++i) players.push_back(Player(names.at(i), i + 1, "call", 99'999 - 1'111 * i));
    // The player at seat 1 calls first and goes all in the next time. The rest call whatever
    // comes, so nobody folds and each hand gets a rank at the showdown.
    players[0]["actions"] = {"call", "allin"};
    // SitDown adds its own blinds only where the table has none, so these stand: $6,172.83 and
    // $12,345.67, amounts with cents that take up much room.
    SitDown({{"cid", omaha ? kOmahaChannel : 10101},
             {"size", seats},
             {"players", players},
             {"blinds", {{"sb", 6'172'830'000}, {"bb", 12'345'670'000}}}});
    const QString picture =
        Format("holdem/felt_{0}_{1}{2}_", omaha ? "omaha" : "holdem", seats, finalTable ? "_final" : "");
    if (finalTable) Holdem::Table::Instance()->ShowFinalTableDeco();

    Deal({{"button", seats == 2 ? 2 : seats}});
    // BetAmount serves as the predicate: the wait ends when it is nonzero for all players.
    StepUntil([] { return std::ranges::all_of(Model().PlayerInfos.Values(), &PlayerInfo::BetAmount); });
    Step(0.9);
    SavePicture(picture + "bets");
    EXPECT_EQ(FindAll("card").size(), seats * (omaha ? 4 : 2));
    EXPECT_EQ(FindAll("bet/amount").size(), seats);
    EXPECT_EQ(TextOf("myPlace/name"), "Ada");
    // Ada's seat 2 is drawn at myPlace, which puts seat 1 and its long name at place8, or at
    // place9 when only two sit.
    EXPECT_EQ(TextOf(seats == 2 ? "place9/name" : "place8/name"), names[0]);
    ExpectNothingOverlaps();

    WaitFor("handResult", 120);
    SavePicture(picture + "showdown");
    EXPECT_EQ(FacesIn("board").split(' ').size(), 5);
    EXPECT_EQ(FindAll("handRank").size(), seats);
    ExpectNothingOverlaps();
}

INSTANTIATE_TEST_SUITE_P(EverySize, FeltLayoutTest,
                         testing::Values(Layout{2, false}, Layout{5, false}, Layout{6, false}, Layout{7, false},
                                         Layout{9, false}, Layout{6, true}, Layout{9, true}, Layout{9, false, true}),
                         [](const auto& test) {
                             // The suffix keeps the two nine-seat Hold'em cases apart, as Holdem9
                             // and Holdem9FinalTable; test names within a suite must differ.
                             return (test.param.omaha ? "Omaha" : "Holdem") + std::to_string(test.param.seats) +
                                    (test.param.finalTable ? "FinalTable" : "");
                         });

TEST_F(FeltTest, AReservationShowsWhereItsSeatIsDrawn) {
    SitDown({{"players", {Player("Ada", 4, "call"), Player("Bo", 1, "call")}}});
    const Json reservation = {{"seatNum", 5},
                              {"state", ToNumber(NetCommon::INGAME_SEAT_STATE::reserve_seat)},
                              {"userkey", "77"},
                              {"reserveTime", "2026-01-07T12:00:00.000Z"}};
    PushTableEvent(NetEvent::GTOC::SEAT_STATE_CHANGE, {{"tid", tid}, {"seatState", reservation}});
    SavePicture("holdem/felt_reserved");

    EXPECT_EQ(FindAll("reserved").size(), 1);
    // Ada's seat 4 is turned to myPlace, so seat 5 falls on place1 and Bo's seat 1 on place9.
    EXPECT_TRUE(Find("place1/reserved"));
    EXPECT_EQ(TextOf("place9/name"), "Bo");
}

TEST_F(FeltTest, TheLayoutLogsEachSeatOnlyWhileThePlayerSits) {
    SitDown({{"size", 6}, {"players", {Player("Ada", 4, "wait"), Player("Bo", 1, "wait")}}});
    const auto layouts = [&] { return CountLogged("SeatManager OnSetTableInfoCompleted"); };
    const auto seatLines = [&] { return CountLogged("SeatManager SetSeat SeatNum"); };
    // With no layout logged, the next check would compare 0 with 0.
    ASSERT_GT(layouts(), 0);
    EXPECT_EQ(seatLines(), 6 * layouts());

    // Kept from before the switch: watching lays a table out again, which raises the first count
    // but must not raise the second.
    const int seatedLayouts = layouts();
    const QString watched = LayTable({{"cid", 10105}, {"size", 9}, {"players", 3}});
    Tap("table1");
    Join(watched);
    EXPECT_GT(layouts(), seatedLayouts);
    EXPECT_EQ(seatLines(), 6 * seatedLayouts) << "Ada sits nowhere at the table that she watches";
}

TEST_F(FeltTest, TheFeltCarriesTheEditionsLogoAndOnTheFinalTableItsBanner) {
    SitDown({{"players", {Player("Ada", 1, "wait"), Player("Bo", 2, "wait")}}});
    EXPECT_EQ(WaitFor("tableLogo")->property("name"), "Ostrel_TableLogo");
    EXPECT_FALSE(Find("finalBanner"));
    EXPECT_FALSE(Shows("CORVANE"));
    SavePicture("holdem/felt_logo");

    // The banner goes beside what the table carries, the logo or a tournament's own picture, and covers neither.
    const auto expectApart = [&](const char* print) {
        QList<QQuickItem*> items = FindAll("board/card");
        items += {Find(print), Find("finalBanner"), Find("blinds")};
        // A missing item would be a null pointer in the loop. The assertion leaves just this
        // lambda, and the test goes on.
        ASSERT_FALSE(items.contains(nullptr)) << print;
        QList<std::pair<QString, QRectF>> boxes;
        for (QQuickItem* item : items) {
            const QRectF box = item->mapRectToItem(Stage::Instance().Canvas(), item->boundingRect());
            const QString name = item->objectName();
            EXPECT_TRUE(QRectF(84, 280, 912, 1250).contains(box)) << name.toStdString() << " leaves the table";
            for (const auto& [other, otherBox] : boxes) {
                EXPECT_FALSE(box.intersects(otherBox)) << name.toStdString() << " and " << other.toStdString();
            }
            boxes.append({name, box});
        }
    };
    Holdem::Table& table = *Holdem::Table::Instance();
    table.ShowFinalTableDeco();
    EXPECT_EQ(WaitFor("finalBanner")->property("name"), "Ostrel_FinalBanner");
    EXPECT_TRUE(Find("tableLogo"));
    expectApart("tableLogo");
    SavePicture("holdem/felt_final_banner");

    // Setting the flag by hand gives the table its own picture without a tournament; the picture
    // replaces the logo and leaves the banner.
    table.hasMark = true;
    WaitFor("tableMark");
    EXPECT_FALSE(Find("tableLogo"));
    EXPECT_TRUE(Find("finalBanner"));
    expectApart("tableMark");
    SavePicture("holdem/felt_final_banner_mark");
}

}  // namespace
}  // namespace Corvane
