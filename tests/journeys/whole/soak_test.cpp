#include <fstream>
#include <iomanip>
#include <unistd.h>

#include "journeys/whole/whole_test.h"
#include "screens/table/object_pool.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef CORVANE_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace Corvane {
namespace {

/// By then the pools and the caches are as large as they get.
constexpr int kWarmUpHands = 200;

/// The bytes that the client holds.
double MemoryInUse() {
#ifdef CORVANE_ADDRESS_SANITIZER
    // The address sanitizer's own records grow for the whole run, though the client's do not: it keeps the call stack
    // of every allocation that it sees, and holds freed blocks back before it reuses them. There, resident memory
    // says little, and a leak shows in the blocks that are allocated and not yet freed.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
#endif
}

class Soak : public WholeHoldemTest {
protected:
    void SitAtTables(int count) {
        for (int i = 0; i < count; ++i) {
            // Ada's stack covers the others, so that she keeps her seat whatever she does.
            const Json players = {Me(kDeepStack), {{"name", "Bo"}}, {{"name", "Cy"}}};
            tids_.append(LayTable({{"cid", kRingChannel + i},
                                   {"blinds", {{"sb", Dollars(0.5)}, {"bb", Dollars(1)}}},
                                   {"players", players}}));
        }
        Launch();
        OpenCardsAtOnce();
        StepUntil([&] { return std::ranges::all_of(tids_, [&](const QString& tid) { return ButtonOf(tid); }); });
        Step(0.5);
    }

    /// One hand at each table, all at the same time.
    void PlayRound() {
        for (const QString& tid : tids_) {
            SetStack(tid, "Ada", kDeepStack);
            for (const char* name : {"Bo", "Cy"}) SetStack(tid, name, Dollars(20 + Roll(100)));
            Control({{"cmd", "poker.hold"}, {"tid", tid}, {"on", false}});
        }
        for (const QString& tid : tids_) {
            StepUntil([&] { return !IsBetweenHands(tid); }, 10, "the next hand");
            Control({{"cmd", "poker.hold"}, {"tid", tid}});
        }

        QStringList running = tids_;
        for (int beat = 0; !running.isEmpty(); ++beat) {
            if (beat > 1000) throw std::runtime_error("A hand never ended");
            Step(0.3 + Roll(5) * 0.1);
            if (Roll(12) == 0) Show(tids_[Roll(tids_.size())]);
            if (Find("betting")) ActAtRandom();
            for (const QString& tid : QStringList(running)) {
                const Json state = TableState(tid);
                if (Optional(state.at("turn"), "name") == "Ada") AttendTo(tid, state.at("turn"));
                if (!state.at("hand").is_null()) continue;
                running.removeOne(tid);
                // A switch draws the table afresh, so only this shows what the animations have left.
                if (Model().TID == tid) ExpectAClearTable(tid);
            }
        }
        for (const QString& tid : tids_) {
            Show(tid);
            ExpectAClearTable(tid);
        }
    }

    QStringList tids_;

private:
    static constexpr int64_t kDeepStack = Dollars(150);

    void SetStack(const QString& tid, const char* name, int64_t chips) {
        Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", name}, {"chips", chips}});
    }

    QQuickItem* ButtonOf(const QString& tid) {
        for (int i = 0; i < tids_.size(); ++i) {
            QQuickItem* button = Find(Format("table{0}", i));
            if (button && button->property("tid") == tid) return button;
        }
        return nullptr;
    }

    void Show(const QString& tid) {
        if (Model().TID != tid) Tap(ButtonOf(tid));
    }

    /// Goes to a table whose turn has waited for long, where it must be possible to act.
    void AttendTo(const QString& tid, const Json& turn) {
        const DateTime deadline{TimeSpan(turn.at("deadline").get<int64_t>())};
        if (deadline - Clock::UtcNow() > std::chrono::seconds(8)) return;
        Show(tid);
        WaitFor("betting", 2);
        ActAtRandom();
    }

    void ActAtRandom() {
        const int choice = Roll(10);
        if (choice < 2 && Find("betting/fold")) {
            Tap("betting/fold");
        } else if (choice >= 7 && Find("betting/raise")) {
            Tap("betting/raise");
            if (!Find("raiseGauge")) return;
            if (choice == 9) Tap("raiseGauge/plus");
            Tap("betting/raise");
        } else {
            Tap("betting/call");
        }
    }

    void ExpectAClearTable(const QString& tid) {
        using enum GameDefine::GameState;
        ASSERT_EQ(DifferenceFrom(tid), "");
        EXPECT_THAT(Model().GameState(), testing::AnyOf(None, InProgress, InitGame))
            << EnumName(Model().GameState()).toStdString();
        for (const PoolType type : {PoolType::Chip, PoolType::ChipStack, PoolType::ChipStackGroup, PoolType::Card}) {
            EXPECT_EQ(ObjectPool::Instance()->HandedOut(type).size(), 0u) << EnumName(type).toStdString();
        }
    }
};

TEST_F(Soak, EveryHandEndsWithTheDealersStacksOnAClearTable) {
    const int hands = FromEnvironment("CORVANE_HANDS", 8);
    SitAtTables(4 - (Seed() + 3) % 4);
    double warm = 0;
    int played = 0;
    for (; played < hands && !HasFailure(); played += tids_.size()) {
        SCOPED_TRACE(testing::Message() << "after " << played << " hands");
        if (played >= kWarmUpHands && warm == 0) warm = MemoryInUse();
        PlayRound();
        ClearRequests();
    }
    if (warm > 0) {
        const double now = MemoryInUse();
        std::cout << std::setprecision(4) << "Memory in use after " << kWarmUpHands << " hands: " << warm / 1e6
                  << " MB, after " << played << ": " << now / 1e6 << " MB" << std::endl;
        EXPECT_LT(now / warm, 1.05) << "the memory grows";
    }
}

}  // namespace
}  // namespace Corvane
