#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "support/real_program.h"

namespace Corvane {
namespace {

// Budget: the first frame within 250 ms, the lobby within 1 s, at most 200 MB resident.
void StartUpWithAStoredToken(benchmark::State& state) {
    RealProgram program;
    // The first run of all compiles the QML and fills the font cache.
    program.Start("Ada");
    program.WaitForLog("Showing Lobby");

    double firstFrame = 0;
    double resident = 0;
    for (auto _ : state) {
        program.Start("Ada");
        QElapsedTimer timer;
        timer.start();
        program.WaitForLog("Showing Title");
        firstFrame += timer.elapsed();
        program.WaitForLog("Showing Lobby");
        state.SetIterationTime(timer.elapsed() / 1000.0);
        resident += program.ResidentMegabytes();
    }
    state.counters["first_frame_ms"] = {firstFrame, benchmark::Counter::kAvgIterations};
    state.counters["resident_MB"] = {resident, benchmark::Counter::kAvgIterations};
}
BENCHMARK(StartUpWithAStoredToken)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
