/*
 * Feeds server replies to the lobby pools and checks what they hold, announce and request. The
 * table tests share a fixture with four channels, 50 gold and a record of announcements, while the
 * channel number test needs no pool. The last tests cover the order of notices and the merging of
 * banner lists.
 */
#include "data/channels/channel_info.h"
#include "data/channels/free_ring_channel.h"
#include "data/lobby/announce_info.h"
#include "data/lobby/banner_info.h"
#include "data/lobby/gold_table_info.h"
#include "data/player/my_info.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane::DataPool {
namespace {

using enum NetCommon::GAME_TYPE;
using Field = GoldTableInfo::Field;

// Room takes ids from kManual upwards as baccarat and lower ones as holdem.
constexpr int kLow = 3, kHigh = 5, kManual = 22101, kAutomatic = 22102;

// The small blind equals the id and the big blind is twice that, so a higher id also means higher
// stakes: channel 5 plays 5 and 10.
Json Room(int cid, int64_t minLimit, int64_t maxLimit) {
    const bool isBaccarat = cid >= kManual;
    return {{"cid", cid},
            {"game_type", isBaccarat ? 2 : 1},
            {"sub_type", isBaccarat ? 21 : 6},
            {"pid", 2},
            {"bi_grade", 1},
            {"buyin", 0},
            {"sb", cid},
            {"bb", 2 * cid},
            {"ante", 0},
            {"seat_max", 6},
            {"prize", "[]"},
            {"is_min_max", true},
            {"min_limit", minLimit},
            {"max_limit", maxLimit},
            {"deal_cnt", cid == kManual ? 1 : 0}};
}

Json Group(int cid, std::initializer_list<std::pair<const char*, int>> tables) {
    Json list = Json::array();
    for (const auto& [tid, seated] : tables) list.push_back({{"tid", tid}, {"userCnt", seated}});
    return {{"cid", cid}, {"list", list}};
}

/// Wins by turns, so that each opens a column.
Json Results(const char* tid, int columns) {
    Json list = Json::array();
    for (int game = 1; game <= columns; ++game) {
        // Each entry is a JSON text inside the list, not an object. The type alternates 2, 1, 2,
        // 1, so four games make four columns.
        list.push_back(
            Json{{"seq", game}, {"m_type", 1 + game % 2}, {"m_val", 8}, {"pair_p", false}, {"pair_b", false}}.dump());
    }
    return {{"tid", tid}, {"list", list}};
}

QString Ids(const GoldTableInfo::Tables& tables) {
    QStringList ids;
    for (const auto& table : tables) ids << table->TID;
    return ids.join(' ');
}

class GoldTables : public ClientTest {
protected:
    // The 50 gold lie above the maximum of kLow and kManual, below the minimum of kHigh, and
    // within the 30 to 90 of kAutomatic. The sorts by state depend on this.
    GoldTables() {
        using enum NetCommon::HOLDEM_SUB_TYPE;
        ChannelInfo::Instance().SetHoldemChannelInfo(free_ring, {Room(kLow, 10, 20), Room(kHigh, 100, 200)});
        ChannelInfo::Instance().SetHoldemChannelInfo(baccarrat_gold, {Room(kManual, 10, 20), Room(kAutomatic, 30, 90)});
        MyInfo::Instance().SetGold(50);
        pool.OnUpdateGoldTableList.Add(this, [this](const auto& tables) { announced << Ids(tables); });
    }

    GoldTableInfo& pool = GoldTableInfo::Instance();
    RequestLog requests;
    QStringList announced;
};

// Each seat count owns twelve consecutive ids, in the order 6, 9, 7 seats. The sixth id for 9
// seats is 10613 + 5 = 10618.
TEST(FreeRingChannels, EachRunOfSeatsCountsItsStakesFromOne) {
    struct Case {
        int seats;
        uint32_t first, sixth, last;
    };
    for (const auto& [seats, first, sixth, last] :
         {Case{6, 10601, 10606, 10612}, {9, 10613, 10618, 10624}, {7, 10625, 10630, 10636}}) {
        SCOPED_TRACE(seats);
        EXPECT_EQ(FreeRingChannel::StepOf(first), 1u);
        EXPECT_EQ(FreeRingChannel::StepOf(sixth), 6u);
        EXPECT_EQ(FreeRingChannel::StepOf(last), 12u);
        EXPECT_EQ(FreeRingChannel::Of(1, seats), first);
        EXPECT_EQ(FreeRingChannel::Of(12, seats), last);
    }
}

TEST_F(GoldTables, AReplyReplacesItsOwnChannelsAndEachChannelKnowsItsGame) {
    pool.SetGoldTableList(holdem, {Group(kLow, {{"1", 2}}), Group(kHigh, {{"2", 2}})});
    // The reply is for baccarat but its channel is a holdem one. Table 1 gives way to 9 and 10,
    // and the baccarat list stays empty. Json::array is spelled out because braces around a single
    // Json may copy it instead of wrapping it.
    pool.SetGoldTableList(baccarat, Json::array({Group(kLow, {{"9", 2}, {"10", 2}})}));
    pool.SetGoldTableList(holdem, Json::array({Group(kManual, {{"b", 1}})}));
    // Three announcements: 2 1, then an empty baccarat list, then the holdem list. Table 2
    // survives because neither later reply names its channel.
    EXPECT_EQ(announced.join('|'), "2 1||2 10 9");
    EXPECT_EQ(pool.GetTableCount(baccarat), 1);
    EXPECT_EQ(requests.Take(), "");
}

TEST_F(GoldTables, BaccaratTablesAreAnnouncedWithTheirResultsAndSortByEachField) {
    pool.SetGoldTableList(baccarat, {Group(kManual, {{"a", 3}, {"b", 1}}), Group(kAutomatic, {{"c", 1}, {"d", 2}})});
    // The tables arrive without an announcement; their results are asked for first.
    EXPECT_EQ(requests.Take(), R"(C_BCR_TABLE_RESULTS {"tids":["a","d","c","b"]})");
    pool.SetBaccaratTableResults({Results("a", 1), Results("b", 4), Results("c", 3), Results("d", 2), Results("x", 9)});
    // A null reply still announces the list, hence the same order twice below. The unknown table x
    // is dropped.
    pool.SetBaccaratTableResults(nullptr);
    EXPECT_EQ(announced.join('|'), "b c d a|b c d a");

    const std::tuple<Field, bool, const char*> orders[] = {
        {Field::TID, true, "d c b a"},   {Field::NeedGold, false, "b a c d"}, {Field::MinMax, true, "c d b a"},
        {Field::Seat, false, "b c d a"}, {Field::State, true, "c d b a"},     {Field::CardOpen, false, "b a c d"},
        {Field::Round, false, "b c d a"}};
    // With desc false, Seat puts the emptiest table first, whereas Round starts with the most
    // columns: b, c, d and a have 4, 3, 2 and 1. By State, c and d lead, since 50 gold fit the
    // limits of kAutomatic.
    for (const auto& [field, desc, ids] : orders) EXPECT_EQ(Ids(pool.GetTableList(baccarat, field, desc)), ids);
}

TEST_F(GoldTables, HoldemHasNoUpperLimitAndQuickStartTakesTheHighestChannel) {
    pool.SetGoldTableList(holdem, {Group(kLow, {{"a", 5}}), Group(kHigh, {{"b", 6}, {"c", 1}, {"d", 4}})});
    // Called for its side effect: it leaves the direction ascending for the holdem call that
    // follows, which then lists 1, 4, 5 and 6 seated.
    pool.GetTableList(baccarat, Field::TID, false);
    EXPECT_EQ(Ids(pool.GetTableList(holdem)), "c d a b") << "its own field, the shared direction";
    // Table a leads although 50 gold exceed the maximum of 20 in its channel.
    EXPECT_EQ(Ids(pool.GetTableList(holdem, Field::State, true)), "a b d c");

    QString tid;
    // The minimum of 100 does not rule kHigh out here. Table b is full with 6 of 6, so d with 4
    // seated wins over c with 1.
    EXPECT_EQ(pool.GetStartRightTID(holdem, {kLow, kHigh}, tid), kHigh);
    EXPECT_EQ(tid, "d");
    // Channel 4 has no tables, so the result is 0 and the earlier id is wiped from tid.
    EXPECT_EQ(pool.GetStartRightTID(holdem, {4}, tid), 0);
    EXPECT_EQ(tid, "");
}

using Announcements = ClientTest;

TEST_F(Announcements, PinnedNoticesComeInTheirOrder) {
    const auto notice = [](int id, const Json& sortNum) {
        return Json{{"id", id}, {"title", ""}, {"regTime", "2026-01-01 00:00:00"}, {"sort_num", sortNum}};
    };
    AnnounceInfo& notices = AnnounceInfo::Instance();
    notices.SetAnnounceList(
        {{"reqPage", 0}, {"total", 10}, {"list", {notice(1, nullptr), notice(2, 2), notice(3, 1)}}});
    const auto id = [](uint32_t value) { return testing::Field(&AnnounceInfo::Announce::ID, value); };
    // Notice 1 has a null sort number and is left out; the others come in ascending order.
    EXPECT_THAT(notices.AnnounceHomeList(), testing::ElementsAre(id(3), id(2)));
    EXPECT_EQ(notices.totalPageCount, 2);
}

TEST_F(Announcements, BannersAccumulateAndStayAsFirstSeen) {
    const auto banner = [](int id, int sortNum, const char* link) {
        return Json{{"bid", id},       {"link_type", 1},  {"link_addr", link},
                    {"img_home", "0"}, {"img_lobby", ""}, {"sort_num", sortNum}};
    };
    BannerInfo::Instance().SetBannerList({banner(7, 2, "a"), banner(8, 2, "b")});
    BannerInfo::Instance().SetBannerList({banner(7, 0, "changed"), banner(9, 1, "c")});
    QString links;
    for (const auto& held : BannerInfo::Instance().BannerInfos) links += held.Link_Addr;
    // Banner 7 keeps its first link and its sort number 2. Had the second reply changed it to 0,
    // it would come first. Banners 7 and 8 tie at 2, and 8 precedes 7.
    EXPECT_EQ(links, "cba");
    // Two pictures for each of the three banners held; the repeated banner 7 adds none.
    EXPECT_EQ(CountLogged("ImgDownloadManager Download - "), 6);
}

}  // namespace
}  // namespace Corvane::DataPool
