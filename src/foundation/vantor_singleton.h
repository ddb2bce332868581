#pragma once

#include "engine/actor.h"
#include "engine/single_instance.h"
#include "foundation/debug.h"

namespace Corvane {

/// Base of the process-wide objects that only hold state: pools, table models, message classes.
template <class T>
class VantorSingleton : public SingleInstance<T> {
public:
    virtual void Init() {}
};

/// Base of the managers, which run routines and delayed calls and outlive every scene.
template <class T>
class VantorSingletonMono : public SingleInstance<T, Actor> {
public:
    /// Called by start-up, if only to make the manager exist.
    virtual void Init() {}

protected:
    /// At once, when the instance has been stored.
    virtual void Awake() {}
    /// Before the next frame.
    virtual void Start() {}

    // Each line names the class and the calling function.
    static void Log(const QString& message, const char* callerName = __builtin_FUNCTION()) {
        Write(LogLevel::Info, message, callerName);
    }
    static void LogWarning(const QString& message, const char* callerName = __builtin_FUNCTION()) {
        Write(LogLevel::Warning, message, callerName);
    }
    static void LogError(const QString& message, const char* callerName = __builtin_FUNCTION()) {
        Write(LogLevel::Error, message, callerName);
    }
    static void LogFormat(const QString& format, const auto&... args) { Log(Format(format, args...), "LogFormat"); }
    static void LogWarningFormat(const QString& format, const auto&... args) {
        LogWarning(Format(format, args...), "LogWarningFormat");
    }
    static void LogErrorFormat(const QString& format, const auto&... args) {
        LogError(Format(format, args...), "LogErrorFormat");
    }

private:
    void OnCreateInstance() final {
        this->BeforeNextFrame([this] { Start(); });
        Awake();
    }

    static void Write(LogLevel level, const QString& message, const char* callerName) {
        static const QString typeName = ShortTypeName(typeid(T));
        Debug::Write(level, typeName + ' ' + callerName + ' ' + message);
    }
};

}  // namespace Corvane
