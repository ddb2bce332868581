#pragma once

#include <memory>
#include <span>

#include "engine/clock.h"
#include "engine/trackable.h"

class QObject;

namespace Corvane {

/// Something that the frame loop runs when it is due: a delayed call, a tween, a routine.
class FrameTask {
public:
    /// The order within a frame. Inside one phase, tasks run in the order of their making; calls by their time.
    enum class Phase { Start, Update, Call, Tween, Routine, Count };

    explicit FrameTask(Lifetime owner) : owner_(std::move(owner)) {}
    virtual ~FrameTask() = default;

    virtual void Tick() = 0;
    virtual void End() { ended_ = true; }
    virtual bool HasEnded() const { return ended_ || owner_.expired(); }

    /// Not ticked before this time; a time in the past means every frame.
    Uptime due{};
    /// Driven by something else from now on, so the loop lets go of it.
    bool detached = false;

protected:
    bool ended_ = false;

private:
    Lifetime owner_;
};

/// Runs frames, but only while a task is due: an idle client sleeps. With a stopped Clock the caller runs them.
namespace FrameLoop {

inline constexpr Uptime kFrameTime{16'667};

void Add(FrameTask::Phase phase, std::shared_ptr<FrameTask> task);
std::span<const std::shared_ptr<FrameTask>> Tasks(FrameTask::Phase phase);
/// Deletes the object at the end of the frame, when none of its calls can be under way.
void DeleteAfterFrame(QObject* object);

void RunFrame();
/// When a frame is next needed; `Uptime::max()` when nothing is waiting.
Uptime NextDue();
/// Seconds since the frame before, or one frame's time after a pause.
double DeltaTime();

/// Drops every task and deletes what was waiting for it.
void Reset();

}  // namespace FrameLoop

}  // namespace Corvane
