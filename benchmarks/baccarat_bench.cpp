#include <benchmark/benchmark.h>
#include <ctime>

#include "support/baccarat_journey.h"
#include "tables/baccarat/baccarat_data_manager.h"

namespace Corvane {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Budget: 2 ms at the 99th percentile. Three hands with seven players, late in a shoe, with the score board opening at
// each round. It counts the client's processor time for packets, behaviour and bindings, and for keeping in step with
// the sandbox; nothing is drawn.
void BaccaratFrameAtAFullTable(benchmark::State& state) {
    constexpr size_t kResults = 54;
    BaccaratJourney journey;
    journey.cid = static_cast<uint32_t>(state.range(0));
    journey.Launch();
    while (journey.Table({{"house", 7}}).at("table").at("fortuneArray").size() < kResults) journey.Step(45);
    journey.Join();

    int hands = 0;
    BaccaratDataManager::Instance().OnChangeGameState.Add(
        &journey, [&](GameDefine::GameState phase) { hands += phase == GameDefine::GameState::BCR_EndGame; });
    std::vector<double> frames;
    for (auto _ : state) {
        while (hands < 3) {
            const double start = ThreadMilliseconds();
            journey.StepFrame();
            frames.push_back(ThreadMilliseconds() - start);
        }
    }

    std::ranges::sort(frames);
    state.counters["frames"] = frames.size();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    if (!journey.Problems().isEmpty()) state.SkipWithError(qUtf8Printable(journey.Problems().first()));
}
// Cards open by themselves in the first channel, and are squeezed in the second.
BENCHMARK(BaccaratFrameAtAFullTable)->Arg(22101)->Arg(22102)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
