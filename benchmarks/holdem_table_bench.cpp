#include <benchmark/benchmark.h>
#include <ctime>

#include "data/settings/game_setting_info.h"
#include "engine/frame_loop.h"
#include "flow/game/game_manager.h"
#include "screens/table/object_pool.h"
#include "support/journey.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

/// Ada at tables of nine, with every stack a different size so that an all-in makes side pots.
class FullTables : public Journey {
public:
    FullTables(int count, const char* everyMove) {
        Control({{"cmd", "account"}, {"name", "Ada"}});
        for (int table = 0; table < count; ++table) {
            Json players = Json::array();
            for (int seat = 1; seat <= 9; ++seat) {
                players.push_back({{"seat", seat}, {"chips", 99'990'000 - seat * 1'110'000}, {"then", everyMove}});
            }
            players[0]["name"] = "Ada";
            tids_.push_back(
                Control(
                    {{"cmd", "poker.table"}, {"cid", 10101 + table}, {"size", 9}, {"players", players}, {"hold", true}})
                    .at("tid"));
        }
        Launch();
        WaitFor("myPlace/stack");
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, "Off");
        for (const Json& tid : tids_) Control({{"cmd", "poker.hold"}, {"tid", tid}, {"on", false}});
    }

    /// Steps one frame, and gives the milliseconds that this thread has worked for it: the frame itself and the
    /// packets before it, but not the wait for the sandbox.
    double WorkOfAFrame() {
        const double before = ThreadMilliseconds();
        StepFrame();
        return ThreadMilliseconds() - before;
    }

private:
    static double ThreadMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    std::vector<Json> tids_;
};

int PiecesMade() {
    int count = 0;
    for (const PoolType type : EnumValues<PoolType>()) count += ObjectPool::Instance()->CreatedCount(type);
    return count;
}

// Budget: 2 ms at the 99th percentile, drawing apart, and no piece made during play.
void FramesOfANineSeatAllIn(benchmark::State& state) {
    FullTables client(1, "allin");
    const HoldemDataManager& model = HoldemDataManager::Instance();
    const int madeAhead = PiecesMade();
    client.StepUntil([&] { return !model.GameOrder.empty(); });

    std::vector<double> frames;
    for (auto _ : state) {
        while (model.GameState() != GameDefine::GameState::EndGame) frames.push_back(client.WorkOfAFrame());
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames.at(frames.size() / 2);
    state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100);
    state.counters["worst_ms"] = frames.back();
    state.counters["pieces_made"] = PiecesMade() - madeAhead;
}
BENCHMARK(FramesOfANineSeatAllIn)->Iterations(1)->Unit(benchmark::kMillisecond);

// Budget: 30 ms.
void SwitchBetweenTwoFullTables(benchmark::State& state) {
    FullTables client(2, "call");
    client.StepUntil([] { return HoldemDataManager::Instance().CurrentRound() == GameDefine::RoundName::Turn; }, 120);
    const QStringList tids = HoldemTableManager::Instance().TIDList();

    for (auto _ : state) {
        GameManager::Instance().MoveTable(tids.at(HoldemDataManager::Instance().TID == tids.at(0) ? 1 : 0));
        FrameLoop::RunFrame();
    }
}
BENCHMARK(SwitchBetweenTwoFullTables)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
