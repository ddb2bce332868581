#pragma once

#include <QString>
#include <vector>

#include "engine/routine.h"
#include "engine/tween.h"

namespace Corvane {

/// An object that acts over time. Its routines, delayed calls and tweens end when it does.
class Actor : public Trackable {
public:
    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    /// Runs the routine up to its first wait before returning.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A delayed call. Calls of one name do not replace each other; the name only serves to cancel them.
    TaskHandle Invoke(const QString& name, double delay, Action action);
    TaskHandle InvokeRepeating(const QString& name, double delay, double interval, Action action);
    bool IsInvoking(const QString& name) const;
    void CancelInvoke(const QString& name);
    void CancelInvoke();

    /// Calls `action` every frame until it is stopped. That keeps the client awake, so stop it when idle.
    TaskHandle EveryFrame(Action action);

    Animator Animate(QQuickItem* target = nullptr) const { return Animator(GetLifetime(), target); }

protected:
    /// Runs `action` ahead of everything else in the next frame.
    TaskHandle BeforeNextFrame(Action action);

private:
    struct NamedCall {
        QString name;
        TaskHandle task;
    };

    TaskHandle Schedule(FrameTask::Phase phase, Uptime due, std::optional<Uptime> interval, Action action);
    TaskHandle Remember(const QString& name, TaskHandle call);

    std::vector<TaskHandle> routines_;
    std::vector<NamedCall> calls_;
};

}  // namespace Corvane
