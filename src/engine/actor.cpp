/*
 * Turns routines and delayed or repeating calls into frame loop tasks that carry the actor's
 * lifetime. Routines are added directly; the other calls go through Schedule, which sets the
 * phase, due time and interval. Handles are kept for stopping and looking up, and those of
 * finished tasks are dropped when the next one is added.
 */
#include "engine/actor.h"

#include <algorithm>

namespace Corvane {
namespace {

using Phase = FrameTask::Phase;

// Without an interval it runs once, with one of zero or less on each tick, and with a positive one
// on a beat.
class Call : public FrameTask {
public:
    Call(Lifetime owner, std::optional<Uptime> interval, Action action)
        : FrameTask(std::move(owner)), interval_(interval), action_(std::move(action)) {}

    // A single call ends first, so it is over even if the action throws. A beat moves past now:
    // due at 10 s with an interval of 2 s, a tick at 15 s adds 2 * (2 + 1) and gives 16 s.
    void Tick() override {
        if (!interval_) {
            End();
        } else if (interval_->count() > 0) {
            // Keeps the beat, and skips the beats that a long frame has missed.
            due += *interval_ * ((Clock::Now() - due) / *interval_ + 1);
        }
        if (action_) action_();
    }

private:
    std::optional<Uptime> interval_;
    Action action_;
};

}  // namespace

// The run is recorded before its first tick, so a StopAllRoutines from inside that tick finds it
// too.
TaskHandle Actor::StartRoutine(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(GetLifetime(), std::move(routine));
    if (run->HasEnded()) return {};
    std::erase_if(routines_, [](const TaskHandle& held) { return !held.IsRunning(); });
    routines_.emplace_back(run);
    FrameLoop::Add(Phase::Routine, run);
    run->Tick();
    return TaskHandle(run);
}

// The list is emptied first, so stopping a routine cannot change the list being walked.
void Actor::StopAllRoutines() {
    for (const TaskHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

TaskHandle Actor::Invoke(const QString& name, double delay, Action action) {
    return Remember(name, Schedule(Phase::Call, Clock::Now() + FromSeconds(delay), {}, std::move(action)));
}

TaskHandle Actor::InvokeRepeating(const QString& name, double delay, double interval, Action action) {
    const Uptime first = Clock::Now() + FromSeconds(delay);
    return Remember(name, Schedule(Phase::Call, first, FromSeconds(interval), std::move(action)));
}

bool Actor::IsInvoking(const QString& name) const {
    return std::ranges::any_of(calls_,
                               [&](const NamedCall& call) { return call.name == name && call.task.IsRunning(); });
}

void Actor::CancelInvoke(const QString& name) {
    for (const NamedCall& call : calls_) {
        if (call.name == name) call.task.Stop();
    }
}

void Actor::CancelInvoke() {
    for (const NamedCall& call : calls_) call.task.Stop();
}

// The handle is not remembered under a name, so CancelInvoke does not reach it.
TaskHandle Actor::EveryFrame(Action action) {
    return Schedule(Phase::Update, {}, Uptime(), std::move(action));
}

TaskHandle Actor::BeforeNextFrame(Action action) {
    return Schedule(Phase::Start, {}, {}, std::move(action));
}

TaskHandle Actor::Schedule(Phase phase, Uptime due, std::optional<Uptime> interval, Action action) {
    const auto call = std::make_shared<Call>(GetLifetime(), interval, std::move(action));
    call->due = due;
    FrameLoop::Add(phase, call);
    return TaskHandle(call);
}

TaskHandle Actor::Remember(const QString& name, TaskHandle call) {
    std::erase_if(calls_, [](const NamedCall& held) { return !held.task.IsRunning(); });
    calls_.push_back({name, call});
    return call;
}

}  // namespace Corvane
