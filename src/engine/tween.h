#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"

class QQuickItem;

namespace Corvane {

using Ease = QEasingCurve::Type;

struct TweenState;

/// A handle to a running tween, made by Actor::Animate. The tween first moves in the next frame and reads its starting
/// value when its delay is over. It ends silently with its target or its owner. An empty handle is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    Tween SetDelay(double seconds) const;
    /// OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    /// Takes the number given as the duration for a speed in units a second.
    Tween SetSpeedBased() const;
    /// With `yoyo` every second loop runs backwards (a sequence always restarts).
    Tween SetLoops(int count, bool yoyo = false) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// For a sequence: runs `step` after everything so far, or together with the last step appended.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs the completion.
    void Complete() const;

    /// Resumes when the tween has completed or was killed.
    Wait operator co_await() const;

private:
    friend class Animator;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> state_;
};

/// Starts tweens of one item. Positions are those of Transform, times are seconds, angles are clockwise degrees.
class Animator {
public:
    Animator(Lifetime owner, QQuickItem* target) : owner_(std::move(owner)), target_(target) {}

    Tween Move(QPointF world, double duration) const;
    Tween LocalMove(QPointF local, double duration) const;
    /// A Catmull-Rom curve from where the item is through the world points, at an even pace. `onWaypoint` gets the
    /// index of each point as the item passes it.
    Tween Path(std::vector<QPointF> points, double duration, std::function<void(int)> onWaypoint = {}) const;
    Tween Scale(double scale, double duration) const;
    Tween Rotate(double degrees, double duration) const;
    Tween Fade(double alpha, double duration) const;
    /// Any number property: "x", a gauge's "fill", a card's "flip".
    Tween Number(const char* property, double to, double duration) const;
    Tween Color(const char* property, QColor to, double duration) const;

    // These two need no target.
    Tween Value(double from, double to, double duration, std::function<void(double)> set) const;
    Tween Sequence() const;

private:
    template <class T, class Get, class Set>
    Tween Blend(T to, double duration, Get get, Set set) const;
    Tween Start(double duration, std::function<double()> begin, std::function<void(double)> apply) const;

    Lifetime owner_;
    QQuickItem* target_;
};

/// Ends every tween of the item, whoever started it.
void KillTweens(const QQuickItem* target, bool complete = false);

}  // namespace Corvane
