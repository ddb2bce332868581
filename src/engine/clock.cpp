#include "engine/clock.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Corvane {
namespace {

using namespace std::chrono;

const steady_clock::time_point launch = steady_clock::now();

// Atomic, since background tasks read the clock for their log lines.
std::atomic<bool> stopped = false;
std::atomic<Uptime> steppedUptime;
std::atomic<DateTime> steppedOrigin;

}  // namespace

Uptime FromSeconds(double seconds) {
    // Waits are often computed from what a server sent: keep even an absurd one inside the integer range.
    constexpr double kCentury = 100 * 365 * 86400.0;
    return Uptime(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kCentury, kCentury) * 1e6));
}

QDateTime ToUtc(DateTime time) {
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
}

QDateTime ToLocal(DateTime time) {
    return ToUtc(time).toLocalTime();
}

DateTime FromQt(const QDateTime& time) {
    return time.isValid() ? DateTime(TimeSpan(time.toMSecsSinceEpoch())) : kMinDateTime;
}

DateTime Clock::UtcNow() {
    return stopped ? steppedOrigin.load() + floor<TimeSpan>(Now()) : floor<TimeSpan>(system_clock::now());
}

Uptime Clock::Now() {
    return stopped ? steppedUptime.load() : floor<Uptime>(steady_clock::now() - launch);
}

void Clock::StopAt(DateTime time) {
    steppedUptime = ceil<TimeSpan>(Now());
    steppedOrigin = time - floor<TimeSpan>(steppedUptime.load());
    stopped = true;
}

bool Clock::IsStopped() {
    return stopped;
}

void Clock::Advance(Uptime span) {
    steppedUptime = steppedUptime.load() + span;
}

}  // namespace Corvane
