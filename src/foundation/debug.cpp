#include "foundation/debug.h"

#include <ctime>

#include "engine/clock.h"

namespace Corvane::Debug {

void Write(LogLevel level, const QString& message) {
    // Not QDateTime, which consults the zone files anew for every line.
    const int64_t now = Clock::UtcNow().time_since_epoch().count();
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto time = fmt::format("{:02}:{:02}:{:02}.{:03} ", local.tm_hour, local.tm_min, local.tm_sec, now % 1000);
    EngineLog::Write(level, QString::fromStdString(time) + message);
}

void LogException(const std::exception& failure) {
    EngineLog::Write(LogLevel::Exception, failure.what());
}

void Assert(bool condition, const QString& message) {
    if (!condition) throw std::logic_error(message.toStdString());
}

}  // namespace Corvane::Debug
