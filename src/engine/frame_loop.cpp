/*
 * Ticks due tasks in phase order from a single-shot Qt timer that is armed only when something
 * waits. RunFrame reads the clock once, ticks the lists, drops what has ended, deletes the doomed
 * objects and arms the timer for NextDue. Add and DeleteAfterFrame arm it between frames. No lock
 * guards the shared lists, so all calls belong on one thread.
 */
#include "engine/frame_loop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

#include "engine/log.h"

namespace Corvane::FrameLoop {
namespace {

using namespace std::chrono_literals;
using Phase = FrameTask::Phase;
using TaskList = std::vector<std::shared_ptr<FrameTask>>;

constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Count);
constexpr Uptime kLongestFrame = 250ms;

std::array<TaskList, kPhaseCount> phases;
std::vector<QPointer<QObject>> doomed;
QPointer<QTimer> timer;
Uptime lastFrame{};
Uptime frameDelta = kFrameTime;
bool inFrame = false;

TaskList& ListOf(Phase phase) {
    return phases.at(static_cast<size_t>(phase));
}

// Within a frame this returns at once, because RunFrame arms the timer itself at its end.
void WakeAt(Uptime time) {
    if (Clock::IsStopped() || inFrame || time == Uptime::max() || !qApp) return;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, RunFrame);
    }
    // An overdue task still waits until kFrameTime after the last frame. A task due in three hours
    // wakes a frame after one hour, which finds it not yet due and arms the timer again.
    const Uptime wait = std::clamp<Uptime>(std::max(time, lastFrame + kFrameTime) - Clock::Now(), 0s, 1h);
    const auto waitMs = std::chrono::floor<TimeSpan>(wait);
    // A running timer is restarted only for an earlier time; NextDue finds the later ones once
    // that frame is over.
    if (!timer->isActive() || timer->remainingTimeAsDuration() > waitMs) timer->start(waitMs);
}

void TickIfDue(const TaskList& tasks, size_t index) {
    // A copy: the list may grow under the task.
    const std::shared_ptr<FrameTask> task = tasks[index];
    if (task->due <= lastFrame && !task->detached && !task->HasEnded()) Guarded([&] { task->Tick(); });
}

void DropEndedTasks() {
    // Destroying a task can run any destructor, so none is destroyed while a list is being rearranged.
    TaskList ended;
    for (TaskList& tasks : phases) {
        std::erase_if(tasks, [&](const auto& task) {
            if (!task->detached && !task->HasEnded()) return false;
            ended.push_back(task);
            return true;
        });
    }
}

void DeleteDoomed() {
    // A destructor may doom further objects, so the list is moved out before each pass and checked
    // again after it.
    while (!doomed.empty()) {
        for (const auto& object : std::exchange(doomed, {})) delete object.data();
    }
}

}  // namespace

void Add(Phase phase, std::shared_ptr<FrameTask> task) {
    WakeAt(task->due);
    ListOf(phase).push_back(std::move(task));
}

std::span<const std::shared_ptr<FrameTask>> Tasks(Phase phase) {
    return ListOf(phase);
}

void DeleteAfterFrame(QObject* object) {
    doomed.emplace_back(object);
    WakeAt({});
}

void RunFrame() {
    if (std::exchange(inFrame, true)) return;
    const Uptime sinceLast = Clock::Now() - lastFrame;
    frameDelta = sinceLast > kLongestFrame ? kFrameTime : sinceLast;
    lastFrame += sinceLast;

    // What this frame makes first runs in the next one; only starts follow on at once.
    std::ranges::stable_sort(ListOf(Phase::Call), {}, [](const auto& task) { return task->due; });
    // Add appends, so a task made during the frame lies beyond its phase's count and waits. The
    // loop over starts reads the live size instead: if the first of two starts adds a third, that
    // one still runs now.
    std::array<size_t, kPhaseCount> counts;
    std::ranges::transform(phases, counts.begin(), &TaskList::size);
    const TaskList& starts = ListOf(Phase::Start);
    for (size_t i = 0; i < starts.size(); ++i) TickIfDue(starts, i);
    for (size_t phase = static_cast<size_t>(Phase::Update); phase < kPhaseCount; ++phase) {
        for (size_t i = 0; i < counts[phase]; ++i) TickIfDue(phases[phase], i);
    }
    DropEndedTasks();
    DeleteDoomed();

    // Cleared before WakeAt, which would otherwise return without arming the timer.
    inFrame = false;
    WakeAt(NextDue());
}

Uptime NextDue() {
    Uptime next = doomed.empty() ? Uptime::max() : Uptime();
    for (const TaskList& tasks : phases) {
        for (const auto& task : tasks) {
            if (task->due < next && !task->detached && !task->HasEnded()) next = task->due;
        }
    }
    return next;
}

double DeltaTime() {
    return ToSeconds(frameDelta);
}

void Reset() {
    DeleteDoomed();
    // The lists are already empty when the old tasks die at the end of the function, so their
    // destructors find valid lists.
    const auto dropped = std::exchange(phases, {});
    delete timer.data();
}

}  // namespace Corvane::FrameLoop
