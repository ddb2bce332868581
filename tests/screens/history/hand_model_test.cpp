/*
 * Checks how hand records turn from server messages into lists, favorites, hand details, table
 * rows and an HTML report. The tests of lists and favorites feed replies to the HandRecordManager
 * singleton and look at what its events and getters give back, so the order of the replies matters
 * there. The tests of a single hand build a DetailHandInfo from the SidePotHand sample, at times
 * altered as JSON first, and compare what it, HandSheet and HandReport make of it. Long results
 * are flattened to one string, so that one comparison covers content and order together.
 */
#include <QRegularExpression>
#include <gmock/gmock.h>

#include "flow/game/game_manager.h"
#include "hand_samples.h"
#include "screens/history/hand_report.h"
#include "screens/history/hand_sheet.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using NetEvent::STOC;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using HandModel = HandHistoryTest;

// Takes a pointer to a data member as well as a lambda, because std::invoke accepts both. The
// order of the records is kept, which lets the callers check sorting too.
template <class Record>
QString Joined(const std::vector<Record>& records, auto field) {
    QStringList texts;
    for (const Record& record : records) texts.append(std::invoke(field, record));
    return texts.join(' ');
}

TEST_F(HandModel, PositionsGoByTheSizeOfTheTable) {
    for (const QString expected : {"SB BTN", "SB BB UTG BTN", "SB BB UTG CO BTN", "SB BB UTG MP CO BTN",
                                   "SB BB UTG UTG+1 MP CO BTN", "SB BB UTG UTG+1 MP MP+1 HJ CO BTN"}) {
        // The expected text gives the table's size: "SB BB UTG BTN" has three spaces, so four
        // players, and the indexes 1 to 4 are asked for.
        const auto count = static_cast<int>(expected.count(' ') + 1);
        QStringList labels;
        for (int index = 1; index <= count; ++index) labels.append(HandRecordManager::OrderString(count, index));
        EXPECT_EQ(labels.join(' '), expected);
    }
}

TEST_F(HandModel, ListsLeaveOutFriendTablesAndTheHandInProgress) {
    HandRecordManager& records = HandRecordManager::Instance();
    // No real list reads like this, so the text tells an event that was never raised from one that
    // brought an empty list.
    QString listed = "nothing yet";
    records.onUpdateChannelHandList.Add(
        this, [&](const std::vector<ChannelHandInfo>& list) { listed = Joined(list, &ChannelHandInfo::Title); });
    records.onUpdatePagerHandList.Add(
        this, [&](const std::vector<PagerHandInfo>& list) { listed = Joined(list, &PagerHandInfo::GameId); });

    // Error 3 raises no list event. Error 12, further down, publishes an empty list, which clears
    // what was shown before.
    Refuse(STOC::S_HAND_USER_SUMMARY, 3);
    EXPECT_EQ(listed, "nothing yet");
    Reply(STOC::S_HAND_USER_SUMMARY,
          {{"summary", {Channel("1", 1, 2h), Channel("2", 5, 0h), Channel("3", 8, 1h), Channel("4", 4, 1h)}}});
    EXPECT_EQ(listed, "Freeroll Freeroll $0/$0");
    Refuse(STOC::S_HAND_USER_SUMMARY, 12);
    EXPECT_EQ(listed, "");

    // The current hand has to be set before the list arrives, as that is how T-2 is known to be
    // still in progress and left out.
    GameManager::Instance().SetHandID("T-2");
    const auto hand = [](const char* id) { return Json{{"cuid", 1}, {"sub_type", 1}, {"tid", "T"}, {"gameid", id}}; };
    Reply(STOC::S_HAND_USER_LIST, {{"list", {hand("T-2"), hand("T-1")}}});
    EXPECT_EQ(listed, "T-1");
}

TEST_F(HandModel, FavoritesAreListedForAWeekInAnyTimeZoneAndDeletedByTheirOwnText) {
    HandRecordManager& records = HandRecordManager::Instance();
    // The favorite is itself a JSON text, with the id taken from the argument and the cards as a
    // JSON array inside a string. Its time is local: 21:00 in the fixture's zone is 12:00 UTC.
    const QString own = DetailHandInfo(SidePotHand()).GetMyHandPlayerInfo("own").value();
    EXPECT_EQ(own,
              R"({"gameid":"own","sub_type":"tournament","resultCards":"[\"AS\", \"AH\", \"JS\", \"TD\", \"7D\"]",)"
              R"("originChip":"1500","resultChip":"1750","updatedAt":"Jan 07 ,2026 21:00:00","isFold":"False"})");
    // Reading the local time back must give the same instant, or a favorite would age wrongly by
    // the zone's nine hours.
    EXPECT_EQ(FavoriteHandInfo(own).UpdatedAt, kStartTime);

    // A week is 168 hours, so "old" sits exactly on the limit and drops out while "aging" has an
    // hour left. The newest comes first, whatever the order of arrival.
    Reply(STOC::S_HAND_USER_FAVORITE_LIST, {{"list", {Favorite("old", 168h), Favorite("aging", 167h), own}}});
    EXPECT_EQ(Joined(records.GetFavoriteHandList(), &FavoriteHandInfo::GameId), "own aging");
    // The count still includes the expired favorite that the list leaves out.
    EXPECT_EQ(records.FavoriteHandCount(), 3);

    // An unknown id sends nothing: the log below holds the request for "own" alone, which carries
    // the favorite's whole text instead of its id.
    records.HandUserFavoriteDel("unknown");
    records.HandUserFavoriteDel("own");
    EXPECT_EQ(requests.Take(), "C_HAND_USER_FAVORITE_DEL " + QString::fromUtf8(WriteJson({{"remove", own}})));
    // A reply with rmSize 0 means that nothing was removed, so the favorite stays until a reply
    // counts one.
    Reply(STOC::S_HAND_USER_FAVORITE_DEL, {{"rmSize", 0}, {"remove", own}});
    EXPECT_TRUE(records.IsFavoriteHandInfo("own"));
    Reply(STOC::S_HAND_USER_FAVORITE_DEL, {{"rmSize", 1}, {"remove", own}});
    EXPECT_FALSE(records.IsFavoriteHandInfo("own"));
}

TEST_F(HandModel, AShowdownHasASectionForEachPotAndStreet) {
    // The streets' pots follow from the bets. Ada and Bo each put in 20 and an ante of 10 before
    // the flop, which makes 60, and 100 each on the flop makes 260. Ada's 200 on the turn would
    // make 460, but the pots hold 300 and 100.
    const DetailHandInfo hand(SidePotHand());
    EXPECT_EQ(hand.PlayerCount(), 5);
    // The rows go by dealOffset within a pot, not by the order in the sample. Di is in no pot's
    // users, yet gets a row in the main pot's section with nothing won.
    EXPECT_EQ(Joined(hand.GetPotPlayerList(),
                     [](const HandPlayer& row) { return Format("{0}:{1}", row.Name, row.PotMoney); }),
              "Ada:300 Bo:0 Cy:0 Di:0 Ada:100 Cy:0");
    // Antes count before the flop only, and the last street is capped at what the pots hold.
    EXPECT_THAT(hand.RoundPot(), ElementsAre(ElementsAre(60), ElementsAre(260), ElementsAre(300, 100)));
    EXPECT_EQ(hand.FindPlayer("Bo")->HoleCards.size(), 2);
    EXPECT_TRUE(hand.FindPlayer("Di")->HoleCards.isEmpty());
}

TEST_F(HandModel, AHandWonByFoldsShowsOnlyTheOwnCardsAndTheDealtBoard) {
    Json data = SidePotHand();
    // Everyone but Bo has folded, so there is no showdown, although the sample still carries hole
    // cards and messages for all four.
    for (Json& player : data["player"]) player["isFold"] = player["name"] != "Bo";
    const DetailHandInfo hand(data);
    const HandPlayer& winner = *hand.FindPlayer("Bo");
    EXPECT_TRUE(winner.OpenCard);
    // Adding ResultMsg to the text also proves it empty, since the sample's "Pair" would show at
    // the end. The board has five cards, but boardLength is 3.
    EXPECT_EQ(winner.FinalCards().join(' ') + winner.ResultMsg, "2C 7D TD");
    EXPECT_FALSE(hand.FindPlayer("Ada")->OpenCard);
    EXPECT_EQ(hand.FindPlayer("Ada")->FinalCards().join(' '), "AS AH 2C 7D TD");

    // A number where a card's text belongs makes the constructor throw, so no half-read hand comes
    // out.
    data["summary"]["board"] = "[7]";
    EXPECT_ANY_THROW(DetailHandInfo{data});
}

TEST_F(HandModel, ACardCodeThatNamesNoCardShowsTheBack) {
    for (const QString code : {"ZZ", "-1", "7", "ASX", ""}) {
        EXPECT_EQ(HandSheet::Card(code, false).value("picture").toString(), "Card_Back_Red") << code.toStdString();
    }
    // Lower case is accepted, and the picture's name gets the upper-case code.
    EXPECT_EQ(HandSheet::Card("td", false).value("picture").toString(), "CardB_TD");
}

TEST_F(HandModel, TheReportSpansItsSectionsAndCountsTournamentChips) {
    QString report = HandReport::CreateBody(DetailHandInfo(SidePotHand()));
    EXPECT_THAT(report.toStdString(), HasSubstr("<font color='red'>10&diams;</font>&nbsp;&nbsp;"));

    // Keeps the row spans visible once the tags are gone: a cell over four rows becomes "|4:", and
    // one over a single row just "|".
    report.replace(QRegularExpression("<td rowspan='(\\d)'[^>]*>"), "|\\1:").replace("|1:", "|");
    // Shortens a suit to its first letter: "10&diams;" loses "iams;" to become "10&d", and then
    // the ampersand to become "10d".
    const std::string cells =
        report.remove(QRegularExpression("<[^>]*>|&nbsp;|(?<=&[cdhs])[a-z]+;")).remove('&').toStdString();
    EXPECT_THAT(cells, HasSubstr("Hand IDT1-7TimeJan 07 ,2026 21:00:00Blind20Ante10Game TypeMTT"));
    // Four actions before the flop make the street's cells span four rows. Di's cards stay blank
    // because he folded.
    EXPECT_THAT(cells, HasSubstr("|4:PreFlop|4:|4:1st : 60|4:60|SB|Ada|sb|10|AsAh|900|SB|Di|fold|0||900"));
    EXPECT_THAT(cells, HasSubstr("|2:Flop|2:2c7d10d|2:"));
    EXPECT_THAT(cells, HasSubstr("|Turn|2c7d10dJs3h|1st : 3002nd : 100|400|"));
    // The side pot's section spans its two players. Net results are end minus start, so Ada has
    // 1,750 - 1,500 = +250, in plain chips without a currency sign.
    EXPECT_THAT(cells, HasSubstr("|2:100|SB|Ada|1,500|+250|0|1,750|AsAhJs10d7d|UTG|Cy|1,500|-150|"));
}

TEST_F(HandModel, AbsurdPotsAndBetsAddUpToTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t k2To32 = int64_t{1} << 32;
    // Returns an edit that replaces the sample's pots and leaves its bets alone, so a large pot
    // also lifts the cap on the last street.
    const auto pots = [](std::vector<int64_t> amounts) {
        return [amounts](Json& data) {
            data["pot"] = Json::array();
            for (size_t i = 0; i < amounts.size(); ++i) {
                data["pot"].push_back({{"potId", i + 1}, {"potMoney", amounts[i]}, {"users", {"Ada", "Bo"}}});
            }
        };
    };
    // Changes one bet by its place in the sample's detail list: 3 is Ada's call before the flop
    // and 6 her bet on the turn.
    const auto bet = [](size_t action, int64_t amount) {
        return [=](Json& data) { data["detail"][action]["roundBetMoney"] = amount; };
    };
    // The streets' pots, each as main/side.
    const struct {
        std::function<void(Json&)> change;
        // Sums stop at the limits of 64 bits instead of wrapping: the largest amount plus 1 stays
        // the largest, and twice the smallest plus 5 is the smallest plus 5. The case around 2 to
        // the 32nd would show a sum cut to 32 bits.
        int64_t potMoney;
        std::vector<std::pair<int64_t, int64_t>> streets;
    } cases[] = {
        {pots({kMax, 1}), kMax, {{60, 0}, {260, 0}, {460, 0}}},
        {pots({kMin, kMin, 5}), kMin + 5, {{kMin, 5}, {kMin, 5}, {kMin, 5}}},
        {pots({k2To32, -1}), k2To32 - 1, {{60, 0}, {260, 0}, {460, 0}}},
        // Ada's call before the flop, with her ante.
        {bet(3, kMax), 400, {{300, 100}, {300, 100}, {300, 100}}},
        {bet(6, kMax), 400, {{60, 0}, {260, 0}, {300, 100}}},
    };
    for (const auto& c : cases) {
        Json data = SidePotHand();
        c.change(data);
        const DetailHandInfo hand(data);
        // Amounts are compared as shown text, since the rows hold text and not numbers.
        const auto money = [&](int64_t amount) { return HandAmountText(amount, hand.IsTournament()); };
        EXPECT_EQ(money(hand.Summary.PotMoney), money(c.potMoney)) << data.dump();
        QStringList shown;
        QStringList expected;
        for (const QVariantMap& row : HandSheet::ActivityRows(hand)) {
            // A street's pots are read from the row that opens its section, which gives one entry
            // per street.
            if (row.value("hasSection").toBool()) {
                shown << row.value("mainPotMoney").toString() + '/' + row.value("sidePotMoney").toString();
            }
        }
        for (const auto& [main, side] : c.streets) expected << money(main) + '/' + money(side);
        EXPECT_EQ(shown, expected) << data.dump();
    }
}

TEST_F(HandModel, TheReportEscapesWhatTheServerSent) {
    Json data = SidePotHand("<script>");
    data["detail"][0]["name"] = data["detail"][0]["action"] = data["player"][2]["name"] = "<script>";
    // A card whose rank is "<" checks that card texts are escaped as well as names, while the suit
    // still becomes its own entity.
    data["summary"]["board"] = R"(["<S"])";
    const std::string report = HandReport::CreateBody(DetailHandInfo(data)).toStdString();
    EXPECT_THAT(report, HasSubstr("&lt;script&gt;"));
    EXPECT_THAT(report, HasSubstr("&lt;&spades;"));
    EXPECT_THAT(report, Not(HasSubstr("<script")));
}

}  // namespace
}  // namespace Corvane
