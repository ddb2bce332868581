/*
 * Measures the network path in two ways: bursts of table packets from a scripted server through
 * the socket to a listener, and single frames of a signed-in journey kept in step with the
 * sandbox. The first sets its own log sink and server address before it connects, and counts
 * arrivals in the listener to know when a burst has ended.
 */
#include <benchmark/benchmark.h>
#include <cstdio>

#include "foundation/corvane_environment.h"
#include "protocol/messages/game.h"
#include "protocol/network_manager.h"
#include "support/journey.h"
#include "support/scripted_server.h"
#include "support/serve_events.h"

namespace Corvane {
namespace {

/// The snapshot of a full table, the largest event that a table sends.
QString TableFrame() {
    Json seats = Json::array();
    for (int seat = 0; seat < 9; ++seat) {
        seats.push_back({{"seatNum", seat},
                         {"userkey", std::to_string(10'000 + seat)},
                         {"playerName", "Juniper"},
                         {"avata", 7},
                         {"chips", 12'500'000'000},
                         {"folded", false},
                         {"allIn", false},
                         {"isWaitingBB", false},
                         {"turnBet", {{"action", "call"}, {"amount", 2'000'000}, {"roundName", "Flop"}}}});
    }
    const Json pack = {{"tid", "T101"}, {"seats", seats}, {"pot", 18'000'000}, {"board", {"AS", "KD", "7C"}}};
    const Json packet = {{"stoc", 401}, {"data", {{"gtoc", 101}, {"pack", pack}}}};
    // On the wire this is the text 42 followed directly by an array of two: the event's name and
    // the packet.
    return "42" + QString::fromUtf8(WriteJson(Json::array({"packet", packet})));
}

// Budget: 10,000 packets a second, with the log written to a file. The time includes the sender's and the socket's.
void TablePacketsFromSocketToListener(benchmark::State& state) {
    constexpr int kBurst = 100;
    Harness harness;
    const std::unique_ptr<FILE, int (*)(FILE*)> log(std::tmpfile(), std::fclose);
    const auto formerSink = EngineLog::SetSink([&](LogLevel, const QString& line) {
        std::fprintf(log.get(), "%s\n", qUtf8Printable(line));
        // Flushing each line puts the cost of the write inside the timed loop instead of gathering
        // lines in a buffer.
        std::fflush(log.get());
    });

    ScriptedServer server;
    CorvaneEnvironment::Instance().Server = server.Address();
    NetworkManager::Instance().Connect({}, {}, {});
    harness.StepFrame();
    int64_t heard = 0;
    GAME::NotiGame::Instance().AddRecvListener(
        &harness, [&](const Json& reply) { heard += reply.at("data").at("pack").contains("tid"); });

    const QString frame = TableFrame();
    for (auto _ : state) {
        // With 300 packets heard, the burst ends at exactly 400; the next one is not written until
        // then.
        const int64_t expected = heard + kBurst;
        for (int i = 0; i < kBurst; ++i) server.Write(frame);
        ServeEventsUntil([&] { return heard == expected; });
    }
    state.SetItemsProcessed(heard);
    state.counters["frame_bytes"] = frame.size();
    // The sink refers to the local log file, so it must be taken out before the file is closed on
    // return.
    EngineLog::SetSink(formerSink);
}
BENCHMARK(TablePacketsFromSocketToListener)->Unit(benchmark::kMillisecond);

// What the sandbox adds to each frame of a journey. Budget: 0.2 ms.
void FrameInStepWithTheSandbox(benchmark::State& state) {
    Journey journey;
    journey.SignInByMessages();
    for (auto _ : state) journey.StepFrame();
}
// Wall time counts here, because waiting for the sandbox costs this thread hardly any processor
// time.
BENCHMARK(FrameInStepWithTheSandbox)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Corvane
