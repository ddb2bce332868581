#pragma once

#include <QString>
#include <functional>

namespace Corvane {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. The client writes through Debug; the layers below it write through WriteWithTime. Callable from
/// any thread.
namespace EngineLog {

using Sink = std::function<void(LogLevel, const QString&)>;

/// Hands the line on as it stands: an exception's, or one that already carries its time.
void Write(LogLevel level, const QString& line);
/// The local time "HH:mm:ss.fff", a blank, then the line.
void WriteWithTime(LogLevel level, const QString& line);
/// Replaces where the lines go (standard error at first), and returns the sink that was in force.
Sink SetSink(Sink sink);

}  // namespace EngineLog

/// Logs the exception that is being handled.
void ReportFailure() noexcept;

/// Runs what Qt has called us for (a packet, a frame, an HTTP reply). A failure is logged and goes no further.
template <class Function>
void Guarded(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        ReportFailure();
    }
}

}  // namespace Corvane
