#include <benchmark/benchmark.h>

#include "support/plain_odds.h"

namespace Corvane {
namespace {

// Suited hands in different suits give the most flushes to look at.
const std::vector<std::string> kPockets{"ASKS", "QHJH", "9D8D", "7C6C", "TSTD", "5H4H", "ADQC", "3S2S", "KCKH"};

template <class Count>
void PreFlop(benchmark::State& state, Count count) {
    const std::vector pockets(kPockets.begin(), kPockets.begin() + state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(count(pockets, ""));
}

// Budget: 2 ms for two players and 5 ms for nine, and at most a tenth of the plain enumeration.
BENCHMARK_CAPTURE(PreFlop, Odds, CountOutcomes)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PreFlop, PlainEnumeration, PlainOdds::Count)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
