/*
 * Tests one timer view that counts down, counts up or shows a clock time, depending on its type.
 * The fixture fixes the time zone, creates the view and counts how often the time runs out. Tests
 * set a target relative to the test clock, step past it and compare the text and the events
 * raised. Local time matters because some types write the target as a time of day.
 */
#include "ui/widgets/timer.h"

#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using Kind = Timer::Type;

/// Nine hours ahead of UTC, so the clock starts at 21:00.
class Timers : public ClientTest {
protected:
    Timers() {
        qputenv("TZ", "Asia/Seoul");
        tzset();
        timer->OnTimeOver.Add(this, [this] { ++timesOver; });
    }
    ~Timers() override {
        // A null value means TZ was not set before, so it is removed instead of being set to
        // nothing. The C library takes up the change with tzset.
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    }

    void CountDown(Kind type, TimeSpan left) {
        // The type is set first because Set writes the text at once, in the form that type asks
        // for.
        timer->type = type;
        timer->Set(Clock::UtcNow() + left, true);
    }

    const QByteArray zone = qgetenv("TZ");
    Timer* timer = Stage::Instance().Create<Timer>("TimerView", Stage::Instance().SceneLayer());
    int timesOver = 0;
};

TEST_F(Timers, EachTypeWritesTheTimeItsOwnWay) {
    timer->postFix = "left";
    // A day or more ahead, TournamentItem gives the time of day: 21:00 plus 25 hours is 22:00.
    // Item counts a started day as whole, so 24 hours make "2 days". The postfix appears in the
    // Common rows alone. The flag tells whether the timer still runs, and at zero the types
    // differ.
    const std::tuple<Kind, TimeSpan, const char*, bool> cases[] = {
        {Kind::Common, 25h, "25:00:00 left", true},
        {Kind::Common, 59min + 30s, "59:30 left", true},
        {Kind::Common, 5s, "00:05 left", true},
        {Kind::Common, 0s, "00:00 left", false},
        {Kind::Item, 24h, "2 days", true},
        {Kind::Item, 61s, "00:01:01", true},
        {Kind::Item, 0s, "Expired", false},
        {Kind::TournamentItem, 25h, "22:00", true},
        {Kind::TournamentItem, 1h, "01:00:00", true},
        {Kind::TournamentItem, -5s, "00:00", true},
        {Kind::TournamentItemForStart, 90s, "01:30", true},
        {Kind::TournamenInfo, 28h, "01mo 09d 01:00", true},
        {Kind::TournamenInfo, -25h, "25:00:00", true},
        {Kind::TournamenInfoBreakTime, 65s, "(Starts in 01min 05s)", true},
        {Kind::TournamenInfoBreakTime, 0s, "(Starts in 00min 00s)", true},
        {Kind::TournamenInfoBreakTime, -1s, "(Starts in 00min 00s)", false},
        {Kind::Recommender, 7 * 24h, "168:00:00", true},
        {Kind::InGameTournamentResult, 0s, "(00:00)", true},
        {Kind::InGameTournamentResult, -1s, "(00:00)", false},
        {Kind::JPN_Coupon, -1s, "00:00:00", false},
    };
    for (const auto& [type, left, text, goesOn] : cases) {
        CountDown(type, left);
        EXPECT_EQ(timer->time(), text);
        EXPECT_EQ(timer->IsProgressing, goesOn) << text;
    }
}

TEST_F(Timers, TheLastSecondsBeginOnceAndTheCountEndsOnce) {
    int starts = 0;
    timer->OnStartCountDown.Add(this, [&] { ++starts; });
    timer->hasCountDown = true;
    CountDown(Kind::Common, 1h);
    // The second target replaces the first. 10.5 seconds remain after the first step, too early
    // for the last seconds, and 7.5 after the next, shown as 8.
    CountDown(Kind::Common, 12s);
    Step(1.5);
    EXPECT_EQ(starts, 0);
    Step(3);
    EXPECT_EQ(timer->countDown(), "8");
    Step(60);
    EXPECT_EQ(std::pair(starts, timesOver), std::pair(1, 1));
}

TEST_F(Timers, BettingSecondsAreRoundedHalfToEven) {
    std::vector<int> seconds;
    timer->OnTimeCounting.Add(this, [&](int left) { seconds.push_back(left); });
    CountDown(Kind::BaccaratBetting, 3500ms);
    Step(5);
    // The readings come at 3.5, 2.5, 1.5 and 0.5 seconds, and each half goes to the even
    // neighbour: 4, 2, 2, 0.
    EXPECT_THAT(seconds, testing::ElementsAre(4, 2, 2, 0));
    EXPECT_EQ(timesOver, 1);
}

TEST_F(Timers, CountingUpPassesThroughZeroAndKeepsDays) {
    timer->Set(kStartTime + 3s, false);
    EXPECT_EQ(timer->time(), "-00:00:03");
    Step(6.5);
    // The count is 3.5 seconds past zero, and the fraction is cut off.
    EXPECT_EQ(timer->time(), "00:00:03");
    timer->Set(Clock::UtcNow() - 25h, false);
    EXPECT_EQ(timer->time(), "25:00:00");
}

TEST_F(Timers, AStartTimeStandsUntilItHasCome) {
    timer->SetTournamentStartTime(kStartTime + 1min);
    Step(59);
    // One second before the start the text is still the start time, not a countdown. Once it has
    // passed, the timer changes its type and reports the end once.
    EXPECT_EQ(std::pair(timer->time(), timesOver), std::pair(QString("21:01"), 0));
    Step(2);
    EXPECT_EQ(std::pair(timer->type(), timesOver), std::pair(Kind::TournamentItem, 1));
}

TEST_F(Timers, HidingStopsTheCountAndABoundTargetTakesItUpAgain) {
    timer->type = Kind::Item;
    timer->hasExpired = true;
    timer->countDownTo = ToUtc(kStartTime + 5s);
    timer->SetActive(false);
    Step(10);
    EXPECT_EQ(timesOver, 0);

    // The target passed while the timer was hidden, so it shows as expired as soon as it is active
    // again. Assigning a later target restarts the count without a call to Set.
    timer->SetActive(true);
    EXPECT_TRUE(timer->expired());
    timer->countDownTo = ToUtc(Clock::UtcNow() + 5s);
    EXPECT_FALSE(timer->expired());
    EXPECT_EQ(timer->time(), "00:00:05");
}

}  // namespace
}  // namespace Corvane
