#include <QFile>
#include <benchmark/benchmark.h>
#include <ctime>

#include "devtools/load_test/load_test.h"
#include "engine/application.h"
#include "flow/replies.h"
#include "foundation/corvane_environment.h"
#include "support/harness.h"
#include "support/sandbox_process.h"
#include "support/serve_events.h"

namespace Corvane::LOCALTEST {
namespace {

constexpr int kClients = 1000;
constexpr int kClientsPerTable = 6;
constexpr uint32_t kChannel = 10101;
constexpr double kSlice = 0.25;

double ResidentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).trimmed().toDouble() / 1024;
}

/// Simulated clients against a sandbox. A Journey compares every connection's counts at every frame, which would cost
/// more than the clients do; this meets the sandbox a few times a second, and leaves that out of `cpuSeconds`.
class Crowd : public Harness {
public:
    Crowd() {
        // Every line is still composed. The harness would also keep it.
        EngineLog::SetSink([](LogLevel, const QString&) {});
        CorvaneEnvironment::Instance().Server = sandbox.Address();
    }
    ~Crowd() override { Application::Shutdown(); }

    void Run(double seconds) {
        for (double passed = 0; passed < seconds; passed += kSlice) {
            Json sent = Json::object();
            for (const auto& [id, traffic] : SocketClient::AllTraffic()) sent[id.toStdString()] = traffic.eventsSent;
            const Json report = sandbox.Ask({{"cmd", "step"}, {"ms", kSlice * 1000}, {"sent", sent}});
            int frames = 0;
            for (const Json& count : report.at("frames")) frames += count.get<int>();

            const std::clock_t before = std::clock();
            ServeEventsUntil([&] { return FramesReceived() >= frames; });
            Step(kSlice);
            cpuSeconds += static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
            playedSeconds += kSlice;
        }
    }

    SandboxProcess sandbox{Clock::UtcNow(), 1};
    double cpuSeconds = 0;
    double playedSeconds = 0;

private:
    static int FramesReceived() {
        int frames = 0;
        for (const auto& [id, traffic] : SocketClient::AllTraffic()) frames += traffic.framesReceived;
        return frames;
    }
};

// Budget: 300 MB and under one core. The memory is the whole process's, so run this one by itself.
void AThousandClientsSignInAndPlay(benchmark::State& state) {
    Crowd crowd;
    std::vector<GameTest*> clients;
    QStringList tables;
    for (auto _ : state) {
        for (int i = 0; i < kClients; ++i) {
            if (i % kClientsPerTable == 0) {
                const Json table = crowd.sandbox.Ask({{"cmd", "poker.table"}, {"cid", kChannel}, {"players", 0}});
                tables.append(FieldOf<QString>(table, "tid"));
            }
            GameTest* client = clients.emplace_back(&LoadTest::Instance().CreateClient());
            client->ConnectServer(Format("JPN_{0}", i),
                                  [client, tid = tables.last()] { client->JoinChannel(kChannel, tid); });
            // Twenty a second, as the panel connects them.
            if (i % 5 == 4) crowd.Run(kSlice);
        }
        state.counters["cores_signing_in"] = std::exchange(crowd.cpuSeconds, 0) / std::exchange(crowd.playedSeconds, 0);
        crowd.Run(90);
    }

    int hands = 0;
    for (const QString& tid : tables) {
        hands += FieldOf<int>(crowd.sandbox.Ask({{"cmd", "poker.state"}, {"tid", tid}}), "finishedHands");
    }
    state.counters["cores_playing"] = crowd.cpuSeconds / crowd.playedSeconds;
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["connected"] = static_cast<double>(std::ranges::count(clients, true, &GameTest::IsConnected));
    // Seats are drawn at random and not retried, so about a third of the clients only watch.
    state.counters["seated"] = static_cast<double>(std::ranges::count(clients, true, &GameTest::IsSitTable));
    state.counters["hands"] = hands;
}
BENCHMARK(AThousandClientsSignInAndPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Corvane::LOCALTEST
