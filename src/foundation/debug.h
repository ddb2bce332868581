#pragma once

#include <exception>

#include "engine/format.h"
#include "engine/log.h"

/// The client's one logger. Every line begins with the local time. Never give it a credential.
namespace Corvane::Debug {

void Write(LogLevel level, const QString& message);

inline void Log(const QString& message) {
    Write(LogLevel::Info, message);
}
inline void LogWarning(const QString& message) {
    Write(LogLevel::Warning, message);
}
inline void LogError(const QString& message) {
    Write(LogLevel::Error, message);
}

template <class... Args>
void LogFormat(const QString& format, const Args&... args) {
    Log(Format(format, args...));
}
template <class... Args>
void LogWarningFormat(const QString& format, const Args&... args) {
    LogWarning(Format(format, args...));
}
template <class... Args>
void LogErrorFormat(const QString& format, const Args&... args) {
    LogError(Format(format, args...));
}

/// Passed on as it is, without the time.
void LogException(const std::exception& failure);

/// Throws std::logic_error when the condition is false.
void Assert(bool condition, const QString& message = {});

}  // namespace Corvane::Debug
