/*
 * Times one frame with 1,000 tweens and 200 waiting routines, all set up once before the loop and
 * still running at its end.
 */
#include <benchmark/benchmark.h>

#include "engine/component.h"
#include "engine/stage.h"
#include "support/harness.h"

namespace Corvane {
namespace {

// The condition never holds, so the routine is still waiting at every frame.
Routine WaitForEver() {
    co_await Until([] { return false; });
}

// Budget: 1 ms.
void FrameWith1000TweensAnd200Routines(benchmark::State& state) {
    Harness harness;
    Actor actor;
    for (int i = 0; i < 1000; ++i) {
        auto* item = Component::Create<Component>(Stage::Instance().SceneLayer());
        // Endless loops keep the tweens from finishing, however many frames are timed.
        actor.Animate(item).LocalMove({500, 500}, 1).SetLoops(Tween::kForever, true);
    }
    for (int i = 0; i < 200; ++i) actor.StartRoutine(WaitForEver());

    for (auto _ : state) {
        Clock::Advance(FrameLoop::kFrameTime);
        FrameLoop::RunFrame();
    }
}
BENCHMARK(FrameWith1000TweensAnd200Routines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Corvane
