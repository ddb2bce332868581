/*
 * Fills the channel registry with sample rooms and tournaments and checks what it derives from
 * them: buy-ins, prizes, registrations, phases and the lobby list. Rooms and tournaments arrive as
 * JSON lists, later state lists update them by id, and the player's registrations and gold change
 * the answers. The registry, the player and the template are singletons, so the order of calls
 * inside a test matters. Tests that depend on the clock run once for each time zone in kZones.
 */
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_template_info.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = DataPool::ChannelInfo::TournamentType;
using View = DataPool::ChannelInfo::TournamentViewSetting;

using ChannelsTest = ClientTest;

/// What goes by the clock must come out the same in any time zone.
class ChannelsInZoneTest : public ClientTest, public testing::WithParamInterface<const char*> {
    // A member is built after the base class and destroyed before it, so the zone covers the test
    // body but not the base constructor or destructor.
    ZoneScope zone_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Zones, ChannelsInZoneTest, testing::ValuesIn(kZones));

// Keeps the order of the list, so comparisons with ElementsAre check the sorting as well as the
// content.
std::vector<uint32_t> Ids(const auto& channels) {
    std::vector<uint32_t> ids;
    for (const auto& channel : channels) ids.push_back(channel->CID);
    return ids;
}

// The tab is named by text here but by number in Tab; the two are still matched in the lobby list.
Json Show(const char* id, bool isTop, const char* tab) {
    return {{"mtt_show_id", id},         {"top_type", isTop},   {"font_color", "#F0C05A"}, {"bg_img", ""},
            {"off_info_img", ""},        {"table_img", ""},     {"tabset_type", 0},        {"tabset_id", tab},
            {"mtt_popup_link", "rules"}, {"is_personal", false}};
}

Json Tab(int id, int order) {
    return {{"tabset_id", id}, {"order_seq", order}, {"tabset_img", ""}, {"is_show", 1}, {"skin_set_id", id}};
}

void SetTemplate() {
    // The id "rules" comes three times: the second link replaces the first, and the third entry,
    // which has no link, does not erase it. Tabs 3 and 1 share order 5 so that a tie is covered.
    DataPool::TournamentTemplateInfo::Instance().SetData(
        {{"list", Json::parse(R"([{"id":"rules","link":"a"}, {"id":"rules","link":"b"}, {"id":"rules"}])")},
         {"showList", {Show("top", true, "1"), Show("series", false, "2")}},
         {"tabsetList", {Tab(3, 5), Tab(1, 5), Tab(2, 1)}}});
}

TEST_F(ChannelsTest, BuyInsFollowTheKindOfChannel) {
    Registry().SetHoldemChannelInfo(
        SubType::free_ring, {Room(10604, SubType::free_ring), Room(2, SubType::friend_, {{"buyin_limit_type", true}}),
                             Room(22101, SubType::baccarrat_gold, {{"game_type", 2}, {"min_limit", 25}}),
                             Room(22102, SubType::baccarrat_gold, {{"game_type", 2}, {"min_limit", 2000}}),
                             Room(22103, SubType::baccarrat_gold, {{"game_type", 2}, {"min_limit", 1500}})});
    // A baccarat buy-in is a tenth of min_limit, cut to a whole number: 25 gives 2, 2000 gives 200
    // and 1500 gives 150. With 150 gold room 22103 can just be entered and 22102 cannot.
    DataPool::MyInfo::Instance().SetGold(150);
    EXPECT_EQ(Registry().GetChannelBuyin("10604"), 500);
    EXPECT_EQ(Registry().GetChannelBuyin("22101"), 2);
    // This room's buy-in follows the player's gold but does not fall below 200: 150 gold gives
    // 200, and 5000 gives 5000 further down.
    EXPECT_EQ(Registry().GetChannelBuyin("2"), 200);
    EXPECT_THAT(Registry().GetEnterableGoldCID(SubType::baccarrat_gold), ElementsAre(22101, 22103));
    EXPECT_THAT(Registry().GetEnterableGoldCID(SubType::free_ring), IsEmpty());

    DataPool::MyInfo::Instance().SetGold(5000);
    EXPECT_EQ(Registry().GetChannelBuyin("2"), 5000);
    EXPECT_THAT(Registry().GetEnterableGoldCID(SubType::free_ring), ElementsAre(10604));
    // Rooms 10636 and 10613 are not in the list above, so being listed is not what decides this
    // answer.
    EXPECT_TRUE(Registry().IsGoldChannel(22102) && Registry().IsGoldChannel(10636));
    EXPECT_FALSE(Registry().IsGoldChannel(10613));
}

TEST_F(ChannelsTest, GradesGoByBuyInGrade) {
    using enum DataPool::Channel::Grade;
    // The same number means different grades by sub type: 5 is High for sitGo but Low for friend_.
    // A sitGo grade of 7 falls back to Low.
    const std::tuple<SubType, int, DataPool::Channel::Grade> cases[] = {
        {SubType::ring, 0, Middle}, {SubType::ring, 3, Low},     {SubType::omahaRing, 8, High},
        {SubType::sitGo, 2, Low},   {SubType::sitGo, 4, Middle}, {SubType::sitGo, 5, High},
        {SubType::sitGo, 7, Low},   {SubType::friend_, 5, Low}};
    for (const auto& [subType, biGrade, grade] : cases) {
        const DataPool::HoldemChannel channel(Room(1, subType, {{"bi_grade", biGrade}}));
        EXPECT_EQ(Registry().GetChannelGrade(channel), grade) << channel.ToString().toStdString();
    }
}

TEST_F(ChannelsTest, PrizesAreATextOfANumberList) {
    // The prize is a text that itself holds a JSON list, and an empty list is a valid total of 0.
    for (const auto& [prize, total] : {std::pair<Json, int64_t>("[1000, 500, 250]", 1750), {"[]", 0}}) {
        const DataPool::HoldemChannel channel(Room(1, SubType::sitGo, {{"prize", prize}}));
        EXPECT_EQ(channel.TotalPrize(), total) << prize;
    }
    // Numbers in quotes are not converted, and a single bad element rejects the whole channel in
    // its constructor.
    for (const Json& prize : {Json(nullptr), Json("{}"), Json("[1000, \"a\"]"), Json("[\"1000\"]"), Json("[null]")}) {
        EXPECT_ANY_THROW(DataPool::HoldemChannel(Room(1, SubType::sitGo, {{"prize", prize}}))) << prize;
    }
}

TEST_F(ChannelsTest, AbsurdSitGoPrizesAddUpToTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // Sums stop at the limits of int64_t instead of wrapping. Opposite extremes still add up
    // exactly to -1, and the last case would not fit in 32 bits.
    const std::pair<const char*, int64_t> cases[] = {
        {"[9223372036854775807, 1]", kMax},
        {"[4611686018427387904, 4611686018427387904]", kMax},
        {"[-9223372036854775808, -1]", kMin},
        {"[9223372036854775807, -9223372036854775808]", -1},
        {"[2147483648, 4294967296, -1]", 6'442'450'943},
    };
    for (const auto& [prize, total] : cases) {
        // Json::array is spelled out because braces round one Json can be read as that value
        // itself instead of a list of one.
        Registry().SetHoldemChannelInfo(SubType::sitGo, Json::array({Room(7, SubType::sitGo, {{"prize", prize}})}));
        EXPECT_EQ(Registry().GetSitGoTotalPrize(7), CommonUtil::ConvertChipToString(total)) << prize;
    }
}

TEST_F(ChannelsTest, RoomsAreKeptOrderedAndCounted) {
    Registry().SetHoldemChannelInfo(SubType::ring, {Room(5, SubType::ring), Room(8, SubType::sitGo)});
    // A second call adds to the rooms of the first, and each room is filed under its own sub type,
    // not under the one passed in.
    Registry().SetHoldemChannelInfo(SubType::ring,
                                    {Room(7, SubType::sitGo), Room(6, SubType::ring), Room(9, SubType::sitGo)});
    // A cid may be a number or a text, and the unknown 99 is ignored, so the ring count is 3 + 4 =
    // 7.
    Registry().UpdateHoldemChannelInfo(Json::parse(R"([{"cid":5,"count":3}, {"cid":"6","count":4}, {"cid":99}])"),
                                       false);

    EXPECT_THAT(Ids(Registry().GetChannelInfoList(SubType::ring)), ElementsAre(6, 5));
    EXPECT_THAT(Ids(Registry().GetChannelInfoList(SubType::sitGo)), ElementsAre(8, 7, 9));
    EXPECT_EQ(Registry().GetUserCount(SubType::ring), 7);
}

TEST_F(ChannelsTest, WhatIsMissingOrOfTheOtherKindGivesTheDefault) {
    Registry().SetHoldemChannelInfo(SubType::sitGo, Json::array({Room(1, SubType::sitGo, {{"prize", "[9000000]"}})}));
    ListTournaments({Tournament(2, 1h)});

    EXPECT_EQ(Registry().GetHoldemChannelBB("2"), 0);
    EXPECT_TRUE(Registry().IsBaccaratAutoCardOpen("2"));
    EXPECT_EQ(Registry().GetMTTInfo(1), nullptr);
    EXPECT_EQ(Registry().GetMTTStartTime(3), kStartTime);
    // An unknown tournament counts as closed for registration.
    EXPECT_TRUE(Registry().IsOverMTTRegTime(3));
    EXPECT_EQ(Registry().GetSitGoRankPrize(1, 1), "$9");
    // Ranks start at 1. A rank past the prize list, rank 0, a tournament id and an unknown id all
    // give $0.
    for (const auto& [cid, rank] : {std::pair(1, 2), {1, 0}, {2, 1}, {3, 1}}) {
        EXPECT_EQ(Registry().GetSitGoRankPrize(cid, rank), "$0");
    }
}

TEST_F(ChannelsTest, ATournamentListReplacesItsSubTypeButKeepsWhatPlayHasTaught) {
    // Tournament 9 has another sub type, so the list sent below must leave it in place.
    Registry().SetHoldemChannelInfo(SubType::tournament, Json::array({Tournament(9, 9h, R"({"sub_type":4})")}));
    ListTournaments({Tournament(1, 1h), Tournament(2, 2h)});
    const auto kept = Registry().GetMTTInfo(1);
    // FinalTID and the nick are not part of the list entries, so they have to be carried over when
    // the entry is replaced.
    kept->FinalTID = "F1";
    Registry().SetMyTournamentNick(1, "Wren_2");

    ListTournaments({Tournament(1, 1h, R"({"buyin":700})"), Tournament(3, 3h, R"({"mtt_state":-1})")});
    // Number 2 goes because the new list lacks it, and 3 is not taken in because its state is -1.
    EXPECT_THAT(Ids(Registry().GetTournamentChannelInfo()), ElementsAre(1, 9));
    EXPECT_EQ(Registry().GetMTTBuyIn(1), 700);
    // The new list puts a new object in place of the old one, so a pointer taken earlier keeps
    // showing the former buy-in.
    EXPECT_EQ(kept->BuyIn, 500);
    EXPECT_EQ(Registry().GetMyTournamentNick(1), "Wren_2");
    EXPECT_EQ(Registry().GetMTTInfo(1)->FinalTID, "F1");
}

TEST_F(ChannelsTest, AFaultyEntryStopsTheFillUnannounced) {
    Registry().OnRefreshTournamentList.Add(this, [] { ADD_FAILURE(); });
    EXPECT_ANY_THROW(
        ListTournaments({Tournament(1, 1h), Tournament(2, 1h, R"({"mtt_title":null})"), Tournament(3, 1h)}));
    // Entries are stored one by one: the first is kept, the second throws on its null title, and
    // the third is not reached. There is no rollback, and the refresh event is not raised.
    EXPECT_THAT(Registry().GetMTTIDS(), ElementsAre(1));
}

TEST_F(ChannelsTest, PhasesKnowEachOther) {
    ListTournaments({Tournament(1, 1h, R"({"multi_group":4, "multi_phase":1})"),
                     Tournament(2, 2h, R"({"multi_group":4, "multi_phase":2, "is_off":true})"),
                     Tournament(3, 3h, R"({"multi_group":4})"),
                     Tournament(4, 4h, R"({"multi_group":5, "multi_phase":2})"),
                     Tournament(5, -4h, R"({"multi_group":4, "multi_phase":1, "mtt_state":2})")});
    auto marked = Registry().GetTournamentChannelInfo();
    std::erase_if(marked, [](const auto& tournament) { return !tournament->IsOfflineFinal; });
    // The offline final 2 also marks the entries of its group that carry a phase. Number 3 has no
    // phase, and 4 belongs to another group.
    EXPECT_THAT(Ids(marked), ElementsAre(1, 2, 5));
    EXPECT_THAT(Ids(Registry().GetMultiGroupList(true, 1)), ElementsAre(2));
    // Number 5 is marked above but has mtt_state 2, so it is left out here.
    EXPECT_THAT(Ids(Registry().GetMultiGroupList(false, 2)), ElementsAre(1, 3));
}

TEST_F(ChannelsTest, AStateListKeepsThePlayerCountedAndDropsDeadRegistrations) {
    ListTournaments({Tournament(1, 1h), Tournament(2, -1h), Tournament(3, 1h)});
    // No tournament has id 77, so that registration must be dropped by the update, as must the one
    // for 2, which ends there.
    for (const uint32_t id : {1, 2, 3, 77}) Register(id);
    Registry().UpdateHoldemChannelInfo(Json::parse(R"([{"mtt_id":1, "reg_cnt":0, "reg_prizeSum":0, "re_entry_seq":2},
        {"mtt_id":1, "re_entry_seq":1}, {"mtt_id":2, "mtt_state":2, "cur_live":5}, {"mtt_id":3, "cur_live":5},
        {"mtt_id":78}])"),
                                       true);

    const auto first = Registry().GetMTTInfo(1);
    // The server reports nobody, but the player is registered, so the count stays at 1 and the
    // pool at one buy-in of 500. The later re_entry_seq of 1 does not lower the 2 already known.
    EXPECT_EQ(std::tuple(first->RegCnt, first->RegPrizeSum, first->ReEntrySeq, first->UserCount),
              std::tuple(1u, 500, 2, 7u));
    // The reported cur_live of 5 is overridden because the same entry sets mtt_state to 2.
    EXPECT_EQ(Registry().GetMTTInfo(2)->UserCount, 0u);
    EXPECT_EQ(Registry().GetMTTInfo(3)->RegPrizeSum, 4500);
    EXPECT_EQ(Registry().RegisteredTournamentInfo.size(), 2u);
    EXPECT_TRUE(Registry().IsRegistered(1) && Registry().IsRegistered(3));
}

TEST_F(ChannelsTest, RegisteringAndCancellingCountAtOnce) {
    ListTournaments({Tournament(1, 1h), Tournament(2, 1h, R"({"isTicketOnly":true})")});
    const auto counts = [](uint32_t id) {
        return std::pair<int, int>(Registry().GetMTTRegCount(id), Registry().GetMTTInfo(id)->RegPrizeSum);
    };
    std::vector<bool> grown;
    Registry().OnTournamentMyInfoUpdated.Add(this, [&](bool more) { grown.push_back(more); });

    Registry().UpdateMTTState(1, true);
    Registry().UpdateMTTState(2, true);
    Registry().UpdateMTTState(1, false);
    EXPECT_EQ(counts(1), std::pair(10, 5000)) << "without a registration there is nothing to cancel";
    // The samples start at 9 registrations and a pool of 4500. An entry by ticket raises the count
    // but adds no buy-in to the pool.
    EXPECT_EQ(counts(2), std::pair(10, 4500));

    DataPool::ChannelInfo::Registrations mine;
    // Indexing alone creates the entry, with default contents.
    mine[1];
    Registry().SetRegisteredTournamentInfo(mine);
    // Setting the same registrations again raises no event, so grown ends up with one true from
    // the first call and one false from the cancellation.
    Registry().SetRegisteredTournamentInfo(mine);
    Registry().UpdateMTTState(1, false);
    EXPECT_EQ(counts(1), std::pair(9, 4500));
    EXPECT_THAT(grown, ElementsAre(true, false));
}

TEST_F(ChannelsTest, AnAbsurdBuyInFillsThePoolToTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The pool already holds an amount, so adding the largest int64_t would overflow; the sum
    // stops at the limit instead.
    ListTournaments({Tournament(1, 1h, {{"buyin", kMax}, {"reg_prizeSum", 440'000'000}})});
    Registry().UpdateMTTState(1, true);
    EXPECT_EQ(Registry().GetMTTInfo(1)->RegPrizeSum, kMax);
}

TEST_P(ChannelsInZoneTest, TheLobbyListIsFilteredAndArranged) {
    SetTemplate();
    ListTournaments({Tournament(1, 5h), Tournament(2, 2h, R"({"mtt_show_id":"top"})"),
                     Tournament(3, 3h, R"({"mtt_show_id":"top"})"),
                     Tournament(4, 4h, R"({"mtt_show_id":"top", "sort_type":1})"),
                     Tournament(5, 1h, R"({"mtt_show_id":"series", "sort_type":3})"),
                     Tournament(6, -1h, R"({"mtt_show_id":"top", "mtt_state":1, "ingame_state":1})"),
                     Tournament(7, -9h, {{"mtt_state", 2}, {"tmt_finishTime", In(-1h)}}),
                     Tournament(8, -8h, {{"mtt_state", 2}, {"tmt_finishTime", In(-2h)}}), Tournament(9, 1h)});
    Register(1);
    // State -1 removes number 9, which is why it appears in none of the rows below.
    Registry().UpdateHoldemChannelInfo(Json::parse(R"([{"mtt_id":9, "mtt_state":-1}])"), true);

    const struct {
        const char* tab;
        bool onlyMine;
        View view;
        Kind type;
        std::vector<uint32_t> rows;
    } cases[] = {
        // The freeroll is featured ahead of earlier ones, since the kinds are gathered in turn.
        {"0", false, View::All, Kind::All, {1, 4, 2, 6, 5, 3, 8, 7}},
        {"0", false, View::All, Kind::None, {}},
        {"0", false, View::All, Kind::Satellite, {5}},
        {"1", false, View::All, Kind::Guarantee, {2, 3, 6}},
        {"0", true, View::Finish, Kind::All, {1}},
        {"0", false, View::CanReg, Kind::All, {4, 2, 5, 3}},
        {"0", false, View{4 | 8}, Kind::All, {6, 8, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ids(Registry().GetTournamentList(SubType::gold_tournament, c.tab, c.onlyMine, c.view, c.type)),
                  c.rows);
    }
}

TEST_P(ChannelsInZoneTest, OnlyTheComingDayIsPolledAndItMustReachFarEnough) {
    EXPECT_FALSE(Registry().RefreshTournamentList());
    ListTournaments(
        {Tournament(1, 22h + 30min), Tournament(2, 25h), Tournament(3, 2h), Tournament(4, 1h, R"({"mtt_state":2})")});
    EXPECT_TRUE(Registry().RefreshTournamentList());
    // Number 2 starts more than a day ahead and 4 has mtt_state 2, so neither is polled. The two
    // arguments below are a starting position and a count, and a start past the end gives an empty
    // list.
    EXPECT_THAT(Registry().GetMTTIDS(), ElementsAre(1, 3));
    EXPECT_THAT(Registry().GetMTTIDS(1, 50), ElementsAre(3));
    EXPECT_THAT(Registry().GetMTTIDS(50, 50), IsEmpty());

    // The latest start is now 23h 30min ahead, where the first list reached 25h, and the answer
    // turns to false.
    ListTournaments({Tournament(1, 23h + 30min), Tournament(3, 2h)});
    EXPECT_FALSE(Registry().RefreshTournamentList());
}

TEST_F(ChannelsTest, TheTemplateGivesLooksLinksAndTabs) {
    SetTemplate();
    auto& looks = DataPool::TournamentTemplateInfo::Instance();
    const DataPool::TournamentChannel known(Tournament(1, 1h, R"({"mtt_show_id":"series"})"));
    EXPECT_EQ(known.FontColor() + known.LinkURL(), "#F0C05Ab");

    QStringList tabs;
    for (const auto& tab : looks.TabSetList()) tabs << Format("{0} {1}", tab.TabSetID, tab.CheckSkinSetID());
    // Tabs are sorted by order_seq, and the tie between 3 and 1 keeps the order in which they
    // arrived.
    EXPECT_THAT(tabs, ElementsAre("2 True", "3 False", "1 True"));

    looks.SetData(Json::parse(R"({"list":null, "showList":[], "tabsetList":7})"));
    // The channel asks the template at each call instead of copying its look, so clearing the
    // template changes an existing channel. Lists that are null or of the wrong type count as
    // empty.
    EXPECT_EQ(known.FontColor() + known.LinkURL(), "#FFFFFF");
    EXPECT_FALSE(looks.IsExistTabSetListInfo());
}

}  // namespace
}  // namespace Corvane::Samples
