/*
 * Passes messages to EngineLog, with the time except for exceptions, and turns a failed condition
 * into a thrown std::logic_error.
 */
#include "foundation/debug.h"

namespace Corvane::Debug {

void Write(LogLevel level, const QString& message) {
    EngineLog::WriteWithTime(level, message);
}

void LogException(const std::exception& failure) {
    EngineLog::Write(LogLevel::Exception, failure.what());
}

void Assert(bool condition, const QString& message) {
    if (!condition) throw std::logic_error(message.toStdString());
}

}  // namespace Corvane::Debug
