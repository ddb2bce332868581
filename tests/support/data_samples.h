#pragma once

#include <ctime>

#include "data/catalog/product_manager.h"
#include "data/channels/channel_info.h"
#include "support/harness.h"

/// List entries and tables for the tests to vary.
namespace Corvane::Samples {

using namespace std::chrono_literals;
using SubType = NetCommon::HOLDEM_SUB_TYPE;
using Table = ProductManager::DataFileName;

inline constexpr int64_t kDollar = 1'000'000;

/// UTC, and a zone whose offset is no whole hour: a time read as local would move.
inline constexpr const char* kZones[] = {"UTC0", "NPT-5:45"};

/// Puts the process in another time zone while it lives.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) { Set(zone); }
    ~ZoneScope() { Set(former_); }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    static void Set(const QByteArray& zone) {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    }

    QByteArray former_ = qgetenv("TZ");
};

/// The wire's text of a time that far from the start of the test.
inline Json In(TimeSpan span) {
    return ToUtc(Harness::kStartTime + span).toString(Qt::ISODateWithMs);
}

inline Json Room(int cid, SubType subType, const Json& changes = Json::object()) {
    Json entry = Json::parse(R"({"game_type":1, "pid":2, "bi_grade":1, "buyin":500, "sb":5, "bb":10, "ante":1,
        "seat_max":9, "prize":"[]", "is_min_max":true, "min_limit":400, "max_limit":2000, "deal_cnt":1})");
    entry["cid"] = cid;
    entry["sub_type"] = ToNumber(subType);
    entry.update(changes);
    return entry;
}

/// A gold tournament whose registration is open from yesterday until tomorrow.
inline Json Tournament(int id, TimeSpan startsIn, const Json& changes = Json::object()) {
    Json entry = Json::parse(R"({"game_type":1, "sub_type":8, "cur_live":7, "mtt_title":"Turbo", "buyin":500,
        "startChip":5000, "rebuyCnt":0, "addonCnt":0, "seat_max":9, "blindup_group":"7", "blindup_min":10,
        "show_startTime":null, "tmt_finishTime":null, "mtt_minPlayer":2, "mtt_maxPlayer":50, "prize_sumRate":0.8,
        "guarantee":0, "reg_cnt":9, "reg_prizeSum":4500, "add_prizeSum":0, "re_entryCnt":0, "mtt_state":0,
        "ingame_state":0, "isFinalTable":false, "isTicketOnly":false, "in_ticket_item_id":0, "prize_type":0,
        "prize_product_uid":"", "prizeGtdGroup":0, "sort_type":2, "multi_group":0, "multi_phase":0, "next_mtt_id":0,
        "end_type":0, "end_live_count":0, "end_comp_percent":0, "end_comp_level":0, "bl_level_const":0, "is_off":false,
        "off_endTime":null, "mtt_show_id":"", "shot_clock_count":0, "shot_clock_sec":0, "start_chip_type":0,
        "group_reg_cnt":0, "group_prizeSum":0})");
    entry["mtt_id"] = id;
    entry["startTime"] = In(startsIn);
    entry["reg_startTime"] = In(-24h);
    entry["reg_endTime"] = In(24h);
    entry.update(changes);
    return entry;
}

inline Json Tournament(int id, TimeSpan startsIn, const char* changes) {
    return Tournament(id, startsIn, Json::parse(changes));
}

inline DataPool::ChannelInfo& Registry() {
    return DataPool::ChannelInfo::Instance();
}

inline void ListTournaments(const std::vector<Json>& entries) {
    Registry().SetHoldemChannelInfo(SubType::gold_tournament, entries);
}

inline DataPool::MyTournamentInfo& Register(uint32_t mttID) {
    return Registry().RegisteredTournamentInfo[mttID];
}

inline void Load(Table table, const QByteArray& text) {
    ProductManager::Instance().ReadTable(table, text);
}

/// Product 50 is item 1001, the ticket "T".
inline void LoadTicket(int64_t worth) {
    Load(Table::ItemDefine,
         "item_id,item_type,is_property,is_period,period_sec,worth,ticket_name,des,ticket_type\n"
         "1001,3,0,0,0," +
             QByteArray::number(qlonglong{worth}) + ",T,,1\n2,1,1,0,0,1,,Gold,0\n");
    Load(Table::ProductDefine,
         "product_uid,item_id,origin,count,extra_percent,product_name,translation_term\n"
         "50,1001,1,1,0,Ticket,\n51,9999,1,1,0,Of no item,\n");
}

/// One prize group for any number of players, of sixty rows that each claim every place from 1 to 65,535.
inline std::pair<QByteArray, QByteArray> OversizedPrizeTables() {
    QByteArray rows = "id,prize_group,sub_seq,rank_top,rank_bottom,prize_rate,rank_range";
    for (int row = 1; row <= 60; ++row) rows += Format("\n{0},1,{0},1,65535,0.01,65535", row).toUtf8();
    return {"prize_group,user_min,user_max,prize_count\n1,1,65535,65535\n", rows};
}

inline void LoadOversizedPrizeTables() {
    const auto [groups, rows] = OversizedPrizeTables();
    Load(Table::MTTPrizeGroup, groups);
    Load(Table::MTTPrizeSub, rows);
}

/// Ten to fifty players share 40%, 15% twice and 10% three times; fewer play for one prize.
inline void LoadPrizeGroups() {
    Load(Table::MTTPrizeGroup, "prize_group,user_min,user_max,prize_count\n2,10,50,6\n1,2,12,1\n");
    Load(Table::MTTPrizeSub,
         "id,prize_group,sub_seq,rank_top,rank_bottom,prize_rate,rank_range\n"
         "1,2,3,4,6,0.1,3\n2,2,1,1,1,0.4,1\n3,2,2,2,3,0.15,2\n4,2,4,9,7,0.5,0\n5,1,1,1,1,1,1\n");
}

}  // namespace Corvane::Samples
