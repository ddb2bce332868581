#pragma once

#include <QDateTime>
#include <chrono>

namespace Corvane {

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;
/// Time since the client started; it never jumps.
using Uptime = std::chrono::microseconds;

/// What a missing or unreadable time becomes. `DateTime{}` is 1970, so write this where "no time" is meant.
inline constexpr DateTime kMinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

constexpr double ToSeconds(Uptime span) {
    return std::chrono::duration<double>(span).count();
}
Uptime FromSeconds(double seconds);

QDateTime ToUtc(DateTime time);
QDateTime ToLocal(DateTime time);
DateTime FromQt(const QDateTime& time);

/// The one clock. Nothing else reads the system time, so a test that steps this one steps everything.
namespace Clock {

DateTime UtcNow();
Uptime Now();

/// From here on time moves only through Advance.
void StopAt(DateTime time);
bool IsStopped();
void Advance(Uptime span);

}  // namespace Clock

}  // namespace Corvane
