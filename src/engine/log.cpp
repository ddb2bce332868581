/*
 * Sends each line to one replaceable sink while holding a mutex, so lines from several threads do
 * not mix. WriteWithTime and ReportFailure both end in Write.
 */
#include "engine/log.h"

#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <mutex>

#include "engine/clock.h"

namespace Corvane {
namespace {

void WriteToStandardError(LogLevel level, const QString& line) {
    // Indexed by the value of LogLevel, so both must keep the same order.
    static constexpr const char* kTags[] = {"I", "W", "E", "X"};
    std::fprintf(stderr, "%s %s\n", kTags[static_cast<int>(level)], qUtf8Printable(line));
}

// Recursive, so that a sink may itself log on the same thread without a deadlock.
std::recursive_mutex sinkMutex;
EngineLog::Sink currentSink = WriteToStandardError;

}  // namespace

void EngineLog::Write(LogLevel level, const QString& line) {
    const std::lock_guard lock(sinkMutex);
    currentSink(level, line);
}

void EngineLog::WriteWithTime(LogLevel level, const QString& line) {
    // Not QDateTime, which consults the zone files anew for every line.
    const int64_t now = Clock::UtcNow().time_since_epoch().count();
    // The count is in milliseconds: 1500 gives second 1 here and the fraction 500 below.
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto time = fmt::format("{:02}:{:02}:{:02}.{:03} ", local.tm_hour, local.tm_min, local.tm_sec, now % 1000);
    Write(level, QString::fromStdString(time) + line);
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

// Call it only from within a catch block: the bare throw ends the process when no exception is
// being handled.
void ReportFailure() noexcept {
    try {
        throw;
    } catch (const std::exception& failure) {
        EngineLog::Write(LogLevel::Exception, failure.what());
    } catch (...) {
        EngineLog::Write(LogLevel::Exception, "Unknown failure");
    }
}

}  // namespace Corvane
