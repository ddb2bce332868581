/*
 * Times two bulk loads into the shared data pools: an item table read from comma-separated text,
 * and a tournament ranking built from one reply. The input is built before the timed loop and the
 * resulting count is checked after it, so a load that loses entries is reported as an error.
 */
#include <benchmark/benchmark.h>

#include "data/catalog/in_app_product_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

// Budget: 300 ms.
void Load50000ItemRows(benchmark::State& state) {
    constexpr size_t kRows = 50'000;
    Harness harness;
    QByteArray text = "item_id,item_type,is_property,is_period,period_sec,worth,ticket_name,des,ticket_type\n";
    for (size_t id = 1; id <= kRows; ++id) {
        // Id 7 gives 7,3,0,1,86400,7000000,Ticket 7 and so on; the comma inside the quoted text
        // makes the reader honour quotes.
        text += Format("{0},3,0,1,86400,{0}000000,Ticket {0},\"Admits one, once\",1\n", id).toUtf8();
    }

    for (auto _ : state) Load(Table::ItemDefine, text);
    if (DataPool::InAppProductInfo::Instance().ItemDefines.size() != kRows) state.SkipWithError("Rows are missing");
}
BENCHMARK(Load50000ItemRows)->Unit(benchmark::kMillisecond);

// Budget: 50 ms.
void Rank10000Players(benchmark::State& state) {
    constexpr int kPlayers = 10'000;
    Harness harness;
    LoadPrizeGroups();
    ListTournaments({Tournament(1, -1h)});
    Json reply = {{"prizeSum", 100'000 * kDollar}, {"liveCnt", kPlayers / 2}, {"tmt_nick", "Player2"}};
    for (int i = 0; i < kPlayers; ++i) {
        const QString nick = Format("Player{0}", i);
        // Player 2 gets 15838 % 9973 = 5865, so neither list arrives sorted. Equal values lie 9973
        // apart, one even and one odd, so there is no tie within a list.
        const int shuffled = i * 7919 % 9973;
        if (i % 2) {
            // These entries are JSON text inside the JSON, while those of rankList are plain
            // objects.
            reply["dropList"].push_back(Json{{"nick", nick}, {"dropTime", 1'767'787'200'000 + shuffled}}.dump());
        } else {
            reply["rankList"].push_back({{"userkey", i}, {"nick", nick}, {"chip", 100 * shuffled + 1}});
        }
    }

    auto& ranking = DataPool::TournamentRankInfo::Instance();
    for (auto _ : state) ranking.SetTournamentRankList(1, reply);
    if (ranking.TotalCount() != kPlayers) state.SkipWithError("Players are missing");
}
BENCHMARK(Rank10000Players)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane::Samples
