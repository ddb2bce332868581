/*
 * Checks wallet rules that need no popup: how typed text becomes an amount and a tidied text,
 * which periods a ranking offers, and how players are ranked. Each test passes plain values to a
 * rule and compares the outcome with a table or a short summary string.
 */
#include <QLocale>
#include <QScopeGuard>

#include "engine/format.h"
#include "screens/wallet/ranking/ranking_info.h"
#include "screens/wallet/typed_amount.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using WalletRules = ClientTest;

struct Edit {
    const char* typed;
    int64_t amount;
    const char* shown;
};

void ExpectEdits(auto rule, int64_t cap, std::initializer_list<Edit> edits) {
    // Its separators are the other way round.
    QLocale::setDefault(QLocale::German);
    // Puts the system locale back however the function is left, so the German one does not reach
    // later tests.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    for (const Edit& edit : edits) {
        const TypedAmount::Entry entry = rule(edit.typed, cap);
        EXPECT_EQ(entry.amount, edit.amount) << edit.typed;
        EXPECT_EQ(entry.text, edit.shown) << edit.typed;
    }
}

TEST_F(WalletRules, TheSafeReadsDigitsOnly) {
    // An amount above the cap is lowered to it, but twenty digits do not fit in 64 bits and read
    // as 0. An empty field stays empty, while text without digits becomes "0".
    ExpectEdits(TypedAmount::InUnits, 5000,
                {{"", 0, ""},
                 {"1 234", 1234, "1,234"},
                 {"12a3", 123, "123"},
                 {"-7", 7, "7"},
                 {"x", 0, "0"},
                 {"5,001", 5000, "5,000"},
                 {"99999999999999999999", 0, "0"}});
}

TEST_F(WalletRules, DollarsBecomeMillionthsExactly) {
    // Two decimals are kept and the rest is cut off, not rounded: 12.345 gives 12.34. 2.01 has no
    // exact binary form, so its case shows that no millionth is lost. Above the cap the amount is
    // the cap to the millionth, though the text shows $1,234.56; here even twenty digits end at
    // the cap.
    ExpectEdits(TypedAmount::InDollars, 1'234'567'890,
                {{"$abc", 0, ""},
                 {".", 0, "$0."},
                 {".5", 500'000, "$.5"},
                 {"2.01", 2'010'000, "$2.01"},
                 {"12.345", 12'340'000, "$12.34"},
                 {"1.2.3", 1'230'000, "$1.23"},
                 {"1.2.3.4", 0, "$1.2."},
                 {"$1,234.5", 1'234'500'000, "$1234.5"},
                 {"1235", 1'234'567'890, "$1,234.56"},
                 {"99999999999999999999", 1'234'567'890, "$1,234.56"}});
}

// The list runs from the newest period back, in whole steps from the last noon in UTC, until a
// step would fall before the start. From March 31 the steps reach February 28 and then January 28,
// which is before January 30, so two months remain. At most 52 weeks or 12 months are listed, and
// a start in the future still leaves the current period.
TEST_F(WalletRules, PeriodsRunFromTheStartToTheLastNoon) {
    struct Case {
        bool weekly;
        const char* now;
        const char* start;
        const char* periods;
    };
    for (const Case& it :
         std::initializer_list<Case>{{true, "2026-01-07T15:00Z", "2025-12-01T00:00Z", "2026/2..2025/49 (6)"},
                                     {true, "2021-01-03T09:00Z", "2019-01-01T00:00Z", "2020/53..2020/2 (52)"},
                                     {true, "2026-01-05T11:59Z", "2027-01-01T00:00Z", "2026/1..2026/1 (1)"},
                                     {true, "2026-01-05T12:00Z", "2027-01-01T00:00Z", "2026/2..2026/2 (1)"},
                                     {false, "2026-01-01T11:59Z", "2020-01-01T00:00Z", "2025/12..2025/1 (12)"},
                                     {false, "2026-01-01T12:00Z", "2027-01-01T00:00Z", "2026/1..2026/1 (1)"},
                                     {false, "2026-01-07T12:00Z", "2025-12-15T00:00Z", "2026/1..2026/1 (1)"},
                                     {false, "2026-01-07T12:00Z", "2025-12-07T12:00Z", "2026/1..2025/12 (2)"},
                                     {false, "2026-03-31T15:00Z", "2026-01-30T00:00Z", "2026/3..2026/2 (2)"}}) {
        const auto read = [](const char* text) { return FromQt(QDateTime::fromString(text, Qt::ISODate)); };
        const auto list = PeriodData::List(it.weekly, read(it.now), read(it.start));
        EXPECT_EQ(Format("{0}/{1}..{2}/{3} ({4})", list.front().Year, list.front().PeriodValue, list.back().Year,
                         list.back().PeriodValue, list.size()),
                  it.periods);
    }
}

TEST_F(WalletRules, EqualPointsShareARankAndKeepTheirOrder) {
    Json list;
    // The nicks are added against the alphabet, so sorting by key would put w before y and u
    // before z.
    for (const auto& [nick, point] :
         {std::pair("z", 700), {"y", 900}, {"x", 500}, {"w", 900}, {"v", 800}, {"u", 700}}) {
        list[nick] = Json{{"nick", nick}, {"avata", 1}, {"point", point}, {"userkey", nick}}.dump();
    }
    RankingInfo info;
    info.SetData({{"myRank", {{"rank", 0}, {"score", nullptr}}}, {"list", list}});
    QString ranks;
    for (const PopupRankingRanker& ranker : info.Rankers) ranks += Format("{0}{1} ", ranker.Rank, ranker.Nick);
    // A shared rank uses up the places behind it: two players at 900 are both first, and 800 is
    // third.
    EXPECT_EQ(ranks, "1y 1w 3v 4z 4u 6x ");
}

}  // namespace
}  // namespace Corvane
