/*
 * Runs a count against the server clock and turns the remaining or elapsed time into the texts,
 * flags and events a label needs. Set and SetTournamentStartTime go through Aim, which ends the
 * earlier routine, and then start CountDown or CountUp. CountDown hands the time left to Show once
 * a second; Show writes it as the type demands and answers whether to go on. The first refusal
 * ends the count and announces that the time is over, while Clear ends it silently.
 */
#include "ui/widgets/timer.h"

#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "foundation/convert.h"
#include "foundation/terms.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using CommonDefine::Day;
using CommonDefine::Hour;
using CommonDefine::Minute;
using CommonDefine::Second;
using CommonUtil::GetTranslationCommon;
using CommonUtil::HoursMinutesSeconds;
using CommonUtil::MinutesSeconds;

constexpr QColor kStartedColor(33, 157, 215);
constexpr QColor kStartsSoonColor(247, 48, 49);

DateTime Now() {
    return DataPool::ServerInfo::Instance().ServerTimeNow();
}

// From one day on, the count of whole days goes up by one: 25 hours give 1 + 1 = 2, and so do
// exactly 24 hours.
QString DaysOrHours(TimeSpan left) {
    return left >= Day ? Format(GetTranslationCommon(35), left / Day + 1) : HoursMinutesSeconds(left);
}

QString BreakText(TimeSpan left) {
    return Format("({0} {1:02}{2} {3:02}{4})", GetTranslationCommon(38), left / Minute % 60, CommonDefine::MIN(),
                  left / Second % 60, CommonDefine::SEC());
}

}  // namespace

void Timer::Awake() {
    connect(this, &Timer::countDownToChanged, this, [this] {
        // A change made while hidden is left to OnEnable, which reads the property again.
        if (IsActiveInHierarchy()) countDownTo().isValid() ? Set(FromQt(countDownTo), true) : Clear();
    });
}

void Timer::OnEnable() {
    if (countDownTo().isValid()) Set(FromQt(countDownTo), true);
}

void Timer::OnDisable() {
    Debug::Log("Timer OnDisable");
    Clear();
}

void Timer::Set(DateTime targetTime, bool decrease) {
    Debug::LogFormat("Timer Set targetTime: {0} targetTiem.ToLocal: {1} decrease: {2} IsProgressing: {3}",
                     CommonUtil::UtcText(targetTime), ToLocal(targetTime).toString(Qt::ISODate), decrease,
                     IsProgressing);
    IsProgressing = true;
    Aim(targetTime);
    time = countDown = QString();
    // SetTournamentStartTime leaves its type behind. Show writes no text for that type, so a later
    // Set would keep `time` empty without this.
    if (type == Type::TournamentItemForStart) type = Type::TournamentItem;
    StartRoutine(decrease ? CountDown() : CountUp());
}

void Timer::SetTournamentStartTime(DateTime targetTime) {
    // Has to come before StartTimeOfDay, which reads targetTime_.
    Aim(targetTime);
    type = Type::TournamentItemForStart;
    time = StartTimeOfDay();
    StartRoutine(CountDown());
}

void Timer::Clear() {
    StopAllRoutines();
    IsProgressing = false;
    time = title = countDown = QString();
    expired = false;
}

// Stopping the old routine first keeps two of them from writing the same texts by turns.
void Timer::Aim(DateTime targetTime) {
    StopAllRoutines();
    targetTime_ = targetTime;
    startCountDown_ = false;
    expired = false;
}

// The time left is taken from the clock anew on each pass, so late wake-ups do not add up.
Routine Timer::CountDown() {
    while (Show(targetTime_ - Now())) co_await Seconds(1);
    // Reset before the event, so that a listener that calls Set keeps the true it has just been
    // given.
    IsProgressing = false;
    OnTimeOver.Raise();
    Q_EMIT timeOver();
}

Routine Timer::CountUp() {
    for (;;) {
        time = HoursMinutesSeconds(Now() - targetTime_);
        co_await Seconds(1);
    }
}

// The types that test for 0ms or more go on at exactly zero, where `running` is already false.
// TournamentItem and TournamenInfo never end by themselves.
bool Timer::Show(TimeSpan left) {
    const bool running = left > 0ms;
    const TimeSpan shown = std::max(left, 0ms);
    switch (type()) {
        case Type::Item: ShowItem(left); return running;
        case Type::TournamentItem:
            time = left >= Day ? StartTimeOfDay() : left >= Hour ? HoursMinutesSeconds(left) : MinutesSeconds(shown);
            return true;
        case Type::TournamenInfo: ShowTournamentInfo(left); return true;
        case Type::TournamenInfoBreakTime: time = BreakText(shown); return left >= 0ms;
        case Type::Recommender:
            if (running) time = HoursMinutesSeconds(left);
            return running;
        case Type::BaccaratBetting:
            // Dividing by 1.0s keeps the fraction, so 3600 ms reach the rounding as 3.6.
            if (running) OnTimeCounting.Raise(static_cast<int32_t>(CommonUtil::RoundHalfToEven(left / 1.0s)));
            return running;
        case Type::TournamentItemForStart:
            if (!running) type = Type::TournamentItem;
            return running;
        case Type::InGameTournamentResult: time = '(' + MinutesSeconds(shown) + ')'; return left >= 0ms;
        case Type::JPN_Coupon: time = DaysOrHours(shown); return running;
        default: ShowCommon(left); return running;
    }
}

// With the default limits, an hour or more shows hours, a minute or more shows minutes and
// seconds, and less than that may enter the last seconds.
void Timer::ShowCommon(TimeSpan left) {
    const auto show = [this](const QString& text) { time = text + ' ' + postFix(); };
    if (left <= 0ms) return show("00:00");
    if (left >= minutes() * Minute) return show(HoursMinutesSeconds(left));
    if (left >= seconds() * Second) return show(MinutesSeconds(left));

    const int64_t secondsLeft = left / Second % 60;
    const bool lastSeconds = secondsLeft <= countDownSec();
    // `time` keeps its previous text while `countDown` takes over. With countDownSec at 10, 10.9
    // seconds left already count as 10.
    if (lastSeconds && hasCountDown) {
        countDown = QString::number(secondsLeft);
    } else {
        show(MinutesSeconds(secondsLeft * Second));
    }
    // The exchange lets the event out once per target; Aim arms it again.
    if (lastSeconds && !std::exchange(startCountDown_, true)) OnStartCountDown.Raise();
}

void Timer::ShowItem(TimeSpan left) {
    if (left > 0ms) {
        time = DaysOrHours(left);
    } else if (hasExpired) {
        expired = true;
    } else {
        time = GetTranslationCommon(34);
    }
}

void Timer::ShowTournamentInfo(TimeSpan left) {
    // Exactly zero is not yet started. From then on the absolute value makes the text count
    // upwards.
    const bool started = left < 0ms;
    title = GetTranslationCommon(started ? 36 : left >= Day ? 37 : 38);
    timeColor = started ? kStartedColor : left < Hour ? kStartsSoonColor : QColor(Qt::white);
    if (left >= Day) {
        // The unit words stay out of any date pattern, where their letters would turn into fields.
        const QDate date = ToLocal(targetTime_).date();
        time = Format("{0:02}{1} {2:02}{3} {4}", date.month(), CommonDefine::MONTH(), date.day(), CommonDefine::DAY(),
                      StartTimeOfDay());
    } else {
        time = HoursMinutesSeconds(abs(left));
    }
    // A fraction of a minute is kept: 90 seconds give 1.5.
    OnUpdateTimer.Raise(left / 1.0min);
}

QString Timer::StartTimeOfDay() const {
    return ToLocal(targetTime_).toString("HH:mm");
}

}  // namespace Corvane
