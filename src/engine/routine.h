#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>

#include "engine/frame_loop.h"

namespace Corvane {

class RoutineRun;

/// A coroutine that runs across frames. Start it with Actor::StartRoutine, or `co_await` it from another one.
///
/// Take parameters by value: a reference dangles after the first wait. GCC 12 miscompiles lambdas that capture class
/// objects by value, and braced lists, inside a `co_await` expression; name those on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A member routine ends with its object, even when another object's routine is awaiting it.
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&...) {
            // GCC 12 passes `*this` as a reference to a reference, hence the second removal.
            using Object = std::remove_cvref_t<std::remove_reference_t<First>>;
            if constexpr (std::is_base_of_v<Trackable, Object>) self = first.GetLifetime();
        }

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        Handle caller;
        std::optional<Lifetime> self;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started routine, with the routines that it is awaiting.
class RoutineRun : public FrameTask {
public:
    RoutineRun(Lifetime owner, Routine routine);

    void Tick() override;
    void End() override;
    void Suspend(Routine::Handle at, Uptime until, std::function<bool()> condition);

private:
    bool HasLostAnObject() const;
    void Resume();

    std::optional<Routine> root_;
    Routine::Handle current_;
    std::function<bool()> condition_;
    bool running_ = false;
};

/// Refers to a routine or a delayed call; an empty one, or one whose task is over, is harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<FrameTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<FrameTask> task_;
};

/// What a routine can wait for; made by Seconds, NextFrame, Until and While.
class [[nodiscard]] Wait {
public:
    Wait(double seconds, std::function<bool()> condition) : seconds_(seconds), condition_(std::move(condition)) {}

    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    double seconds_;
    std::function<bool()> condition_;
};

Wait Seconds(double seconds);
Wait NextFrame();

/// Tested at once, then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>, "capture the routine's variables by reference");
    return Wait(0, condition);
}

template <class Condition>
Wait While(Condition condition) {
    return Until([condition] { return !condition(); });
}

}  // namespace Corvane
