/*
 * Runs nested coroutines as one frame task. A routine that waits calls Suspend through its
 * promise's run pointer, leaving the time and condition that Tick checks before it resumes the
 * innermost routine. A finished routine hands control straight to its caller, and a failure
 * travels up the same way until Tick logs it.
 */
#include "engine/routine.h"

#include "engine/log.h"

namespace Corvane {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    if (const Handle caller = finished.promise().caller) return caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) {
    handle_.promise().caller = caller;
    // Passed down at each await, so a Wait at any depth reaches the same run.
    handle_.promise().run = caller.promise().run;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

RoutineRun::RoutineRun(Lifetime owner, Routine routine)
    : FrameTask(std::move(owner)), root_(std::move(routine)), current_(root_->handle_) {
    current_.promise().run = this;
}

void RoutineRun::Tick() {
    running_ = true;
    try {
        if (HasLostAnObject()) {
            ended_ = true;
        } else if (!condition_ || condition_()) {
            Resume();
        }
    } catch (...) {
        ended_ = true;
        ReportFailure();
    }
    running_ = false;
    if (HasEnded()) End();
}

void RoutineRun::Resume() {
    // Cleared before resuming, since the routine may set a new condition through Suspend before
    // resume returns.
    condition_ = nullptr;
    current_.resume();
    if (!root_->handle_.done()) return;
    ended_ = true;
    // Rethrows a failure of the outermost routine into the catch block of Tick.
    root_->await_resume();
}

void RoutineRun::End() {
    ended_ = true;
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // marked here, and Tick calls End again afterwards.
    if (running_) return;
    condition_ = nullptr;
    root_.reset();
}

void RoutineRun::Suspend(Routine::Handle at, Uptime until, std::function<bool()> condition) {
    current_ = at;
    due = until;
    condition_ = std::move(condition);
}

bool RoutineRun::HasLostAnObject() const {
    // Walks from the innermost routine out to the root; one lost object anywhere in the chain ends
    // the whole run.
    for (Routine::Handle routine = current_; routine; routine = routine.promise().caller) {
        if (routine.promise().self && routine.promise().self->expired()) return true;
    }
    return false;
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->HasEnded();
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) task->End();
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().run->Suspend(routine, Clock::Now() + FromSeconds(seconds_), std::move(condition_));
}

Wait Seconds(double seconds) {
    return Wait(seconds, nullptr);
}

Wait NextFrame() {
    return Seconds(0);
}

}  // namespace Corvane
