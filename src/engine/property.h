#pragma once

#include <QObject>
#include <functional>

/// Declares a property that QML binds to or sets, with an optional first value:
///     CORVANE_PROPERTY(QString, title)
///     CORVANE_PROPERTY(bool, canDeposit, true)
/// C++ writes `title = text;` and reads `title()`; `titleChanged` is emitted when the value differs.
#ifdef Q_MOC_RUN
#define CORVANE_PROPERTY(Type, name, ...)                                 \
    Q_PROPERTY(Type name READ name WRITE name NOTIFY name##Changed FINAL) \
public:                                                                   \
    Q_SIGNAL void name##Changed();
#else
#define CORVANE_PROPERTY(Type, name, ...) \
public:                                   \
    void name##Changed();                 \
    ::Corvane::Property<Type> name{[this] { name##Changed(); } __VA_OPT__(, ) __VA_ARGS__};
#endif

namespace Corvane {

template <class T>
class Property {
public:
    explicit Property(std::function<void()> notify, T value = {})
        : value_(std::move(value)), notify_(std::move(notify)) {}
    Property(const Property&) = delete;

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }

    void operator()(const T& value) {
        if (value_ == value) return;
        value_ = value;
        notify_();
    }
    Property& operator=(const T& value) {
        (*this)(value);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }

private:
    T value_;
    std::function<void()> notify_;
};

}  // namespace Corvane
