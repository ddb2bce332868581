#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace Corvane {
namespace {

void WriteToStandardError(LogLevel level, const QString& line) {
    static constexpr const char* kTags[] = {"I", "W", "E", "X"};
    std::fprintf(stderr, "%s %s\n", kTags[static_cast<int>(level)], qUtf8Printable(line));
}

std::recursive_mutex sinkMutex;
EngineLog::Sink currentSink = WriteToStandardError;

}  // namespace

void EngineLog::Write(LogLevel level, const QString& line) {
    const std::lock_guard lock(sinkMutex);
    currentSink(level, line);
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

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
