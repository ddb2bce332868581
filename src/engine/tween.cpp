/*
 * Runs tweens as tasks of the frame loop. An Animator method makes a TweenState from a function
 * that reads the starting value and one that applies a progress, and returns a Tween handle that
 * shares this state. Tick turns the clock into elapsed seconds for Advance, which waits out the
 * delay, begins, applies the eased progress and completes. A sequence is the same kind of state
 * with steps, which it advances from its own progress instead of the clock.
 */
#include "engine/tween.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QVector4D>
#include <cmath>

#include "engine/spline.h"
#include "engine/transform.h"

namespace Corvane {

struct TweenState : FrameTask {
    struct Step {
        double offset;
        std::shared_ptr<TweenState> tween;
    };

    // needsTarget records whether a target was given, because a QPointer whose item has died looks
    // the same as one that never had any.
    TweenState(Lifetime owner, QQuickItem* item) : FrameTask(std::move(owner)), target(item), needsTarget(item) {}

    bool HasEnded() const override { return FrameTask::HasEnded() || (needsTarget && !target); }
    // An endless tween counts as one loop here, so it takes up one loop's time in a sequence. A
    // delay of 0.5 with 3 loops of 1 second gives 3.5.
    double Length() const { return delay + duration * std::max(loops, 1); }

    void Tick() override {
        due = startedAt + FromSeconds(delay);
        Advance(ToSeconds(Clock::Now() - startedAt));
    }

    // Steps end with their sequence, so handles to them stop being active too.
    void End() override {
        ended_ = true;
        for (const Step& step : steps) step.tween->End();
    }

    void Advance(double elapsed) {
        constexpr double kSlack = 1e-6;  // the clock's grain
        elapsed -= delay;
        if (HasEnded() || elapsed < -kSlack) return;
        if (!std::exchange(started, true)) Begin();
        // onStart may have killed the tween or destroyed its target.
        if (HasEnded()) return;

        // Worked out after Begin, which can change the duration. A tween without duration is done
        // at once, even an endless one.
        const bool done = duration <= 0 || (loops != Tween::kForever && elapsed + kSlack >= duration * loops);
        // With duration 2 and 3 loops, 5 elapsed seconds give 2.5 cycles: cycle 2, progress 0.5.
        // At the end cycles is 3 and cycle 2, so the progress is 1 and not the 0 of a fourth loop.
        const double cycles = done ? std::max(loops, 1) : std::max(elapsed, 0.0) / duration;
        const double cycle = done ? cycles - 1 : std::floor(cycles);
        // A frame can jump past the end of a cycle, so the steps are first run to their end, which
        // fires their outstanding callbacks, and then rewound for the next cycle.
        if (!steps.empty() && cycle != std::exchange(lastCycle, cycle)) {
            Apply(1);
            RewindSteps();
        }
        // Odd cycles run backwards: 1.25 cycles give progress 0.75, and a yoyo of two loops ends
        // at its starting value.
        const bool backwards = yoyo && steps.empty() && std::fmod(cycle, 2) == 1;
        Apply(ease.valueForProgress(backwards ? 1 - (cycles - cycle) : cycles - cycle));
        if (onUpdate && !HasEnded()) onUpdate();
        if (!done || HasEnded()) return;

        // Set before the callback, so that onComplete already sees the tween as inactive.
        // completed tells a finished tween from a killed one.
        ended_ = completed = true;
        if (onComplete) onComplete();
    }

    void Begin() {
        // A looping sequence starts its steps again, but from their first starting values.
        if (const auto read = std::exchange(begin, nullptr)) {
            const double distance = read();
            // A distance of 300 at speed 150 takes 2 seconds. A speed that is not positive
            // finishes the tween at once.
            if (speedBased) duration = duration > 0 ? distance / duration : 0;
        }
        if (onStart) onStart();
    }

    void Apply(double progress) {
        if (apply) apply(progress);
        // Walked by index, since a callback may add steps and so move the vector's storage.
        // Halfway through a 3 second sequence, a step at offset 1 gets 0.5 seconds.
        for (size_t i = 0; i < steps.size(); ++i) steps[i].tween->Advance(progress * duration - steps[i].offset);
    }

    void RewindSteps() {
        for (const Step& step : steps) {
            TweenState& tween = *step.tween;
            // A killed step stays dead in later cycles, and nothing is revived once the sequence
            // itself has ended.
            if (ended_ || !tween.completed) continue;
            tween.ended_ = tween.completed = tween.started = false;
            tween.lastCycle = 0;
            tween.RewindSteps();
        }
    }

    void Insert(double offset, const std::shared_ptr<TweenState>& step) {
        if (!step) return;
        // From here on the sequence advances this step.
        step->detached = true;
        steps.push_back({offset, step});
        // Joining a 2 second step at offset 1 stretches a sequence of 1.5 seconds to 3.
        duration = std::max(duration, offset + step->Length());
    }

    QPointer<QQuickItem> target;
    bool needsTarget;
    Uptime startedAt = Clock::Now();
    double delay = 0;
    double duration = 0;
    int loops = 1;
    double lastCycle = 0;
    bool yoyo = false;
    bool speedBased = false;
    bool started = false;
    bool completed = false;
    QEasingCurve ease{Ease::OutQuad};
    /// Reads the starting value and returns the distance to cover.
    std::function<double()> begin;
    std::function<void(double)> apply;
    Action onStart, onUpdate, onComplete;
    std::vector<Step> steps;
    double lastAppended = 0;
};

namespace {

// An endless tween has no end to jump to, so it is cut to one loop first. The huge elapsed time
// then takes Advance past any delay, and a sequence passes its end on to its steps.
void Finish(TweenState& tween) {
    if (tween.loops == Tween::kForever) tween.loops = 1;
    tween.Advance(std::numeric_limits<double>::max());
}

double Distance(double span) {
    return std::abs(span);
}
double Distance(QPointF span) {
    return std::hypot(span.x(), span.y());
}
double Distance(QVector4D span) {
    return span.length();
}

QVector4D Channels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

// Throws while the tween is being made, so a wrong name or a null item shows at the call and not
// in a later frame.
QMetaProperty PropertyOf(const QQuickItem* item, const char* name) {
    const int index = item ? item->metaObject()->indexOfProperty(name) : -1;
    if (index < 0) throw std::invalid_argument(std::string("No property to animate: ") + name);
    return item->metaObject()->property(index);
}

// Goes down into steps at any depth, so tweens nested in sequences are found as well.
void CollectTweens(const std::shared_ptr<TweenState>& tween, const QQuickItem* target,
                   std::vector<std::shared_ptr<TweenState>>& found) {
    if (tween->target == target) found.push_back(tween);
    for (const auto& step : tween->steps) CollectTweens(step.tween, target, found);
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The returned handle shares the state, so chained calls all set up the same tween.
    if (state_) change(*state_);
    return *this;
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetSpeedBased() const {
    return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    return With([&](TweenState& tween) {
        tween.loops = count;
        tween.yoyo = yoyo;
    });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& step) const {
    // The old duration becomes the offset before Insert lengthens it: a 2 second step appended
    // after 1 second starts at 1 and the sequence lasts 3.
    return With([&](TweenState& sequence) { sequence.Insert(sequence.lastAppended = sequence.duration, step.state_); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenState& sequence) { sequence.Insert(sequence.lastAppended, step.state_); });
}

Tween Tween::AppendInterval(double seconds) const {
    // Moves lastAppended as well, so a Join after the interval starts behind the gap.
    return With([&](TweenState& sequence) { sequence.lastAppended = sequence.duration += seconds; });
}

Tween Tween::AppendCallback(Action action) const {
    // The step lives exactly as long as its sequence.
    return Append(Tween(std::make_shared<TweenState>(state_, nullptr)).OnComplete(std::move(action)));
}

bool Tween::IsActive() const {
    return state_ && !state_->HasEnded();
}

void Tween::Kill() const {
    if (state_) state_->End();
}

void Tween::Complete() const {
    // The local copy keeps the state alive if a callback drops the last handle.
    if (const auto state = state_) Finish(*state);
}

Wait Tween::operator co_await() const {
    // The captured handle keeps the state alive while the coroutine waits.
    return Wait(0, [tween = *this] { return !tween.IsActive(); });
}

Tween Animator::Start(double duration, std::function<double()> begin, std::function<void(double)> apply) const {
    auto state = std::make_shared<TweenState>(owner_, target_);
    state->duration = duration;
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    FrameLoop::Add(FrameTask::Phase::Tween, state);
    return Tween(state);
}

template <class T, class Get, class Set>
Tween Animator::Blend(T to, double duration, Get get, Set set) const {
    if (!target_) throw std::invalid_argument("This tween needs a target");
    // Shared by both functions: the first fills it when the tween begins, the second reads it at
    // each progress. From 10 to 20, a progress of 0.25 sets 12.5. The raw item pointer is used
    // only after Advance has found the target alive.
    const auto from = std::make_shared<T>();
    return Start(
        duration, [=, item = target_] { return Distance(to - (*from = std::invoke(get, item))); },
        [=, item = target_](double progress) { std::invoke(set, item, *from * (1 - progress) + to * progress); });
}

Tween Animator::Move(QPointF world, double duration) const {
    return Blend(world, duration, Transform::WorldPosition, Transform::SetWorldPosition);
}

Tween Animator::LocalMove(QPointF local, double duration) const {
    return Blend(local, duration, Transform::LocalPosition, Transform::SetLocalPosition);
}

Tween Animator::Path(std::vector<QPointF> points, double duration, std::function<void(int)> onWaypoint) const {
    if (!target_) throw std::invalid_argument("This tween needs a target");
    // Empty until the tween begins, because the curve starts where the item is at that moment.
    const auto curve = std::make_shared<std::optional<Spline>>();
    return Start(
        duration,
        [curve, points, item = target_]() mutable {
            // The start becomes the first point of the curve, so waypoint 0 is the first point the
            // caller gave. The curve's length is the distance for speed-based tweens.
            points.insert(points.begin(), Transform::WorldPosition(item));
            return curve->emplace(points).Length();
        },
        [curve, onWaypoint, item = target_, passed = 0](double progress) mutable {
            // passed lives on between calls, so each waypoint is reported once, and a long frame
            // that crosses two of them reports both in order.
            Transform::SetWorldPosition(item, (*curve)->PointAt(progress));
            while (onWaypoint && passed < (*curve)->SegmentsDone(progress)) onWaypoint(passed++);
        });
}

Tween Animator::Scale(double scale, double duration) const {
    return Blend(scale, duration, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween Animator::Rotate(double degrees, double duration) const {
    return Blend(degrees, duration, &QQuickItem::rotation, &QQuickItem::setRotation);
}

Tween Animator::Fade(double alpha, double duration) const {
    return Blend(alpha, duration, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween Animator::Number(const char* property, double to, double duration) const {
    const QMetaProperty number = PropertyOf(target_, property);
    return Blend(
        to, duration, [number](QQuickItem* item) { return number.read(item).toDouble(); },
        [number](QQuickItem* item, double value) { number.write(item, value); });
}

Tween Animator::Color(const char* property, QColor to, double duration) const {
    const QMetaProperty color = PropertyOf(target_, property);
    return Blend(
        Channels(to), duration, [color](QQuickItem* item) { return Channels(color.read(item).value<QColor>()); },
        [color](QQuickItem* item, QVector4D value) {
            // An ease that overshoots, such as OutBack, can push a channel outside 0 to 1, which
            // QColor does not take here.
            const auto channel = [&](int index) { return std::clamp(value[index], 0.0f, 1.0f); };
            color.write(item, QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3)));
        });
}

Tween Animator::Value(double from, double to, double duration, std::function<void(double)> set) const {
    return Start(
        duration, [=] { return Distance(to - from); }, [=](double progress) { set(std::lerp(from, to, progress)); });
}

Tween Animator::Sequence() const {
    // The length starts at 0 and grows with each step. The ease must stay linear for the steps to
    // run at their own pace.
    return Start(0, nullptr, nullptr).SetEase(Ease::Linear);
}

void KillTweens(const QQuickItem* target, bool complete) {
    if (!target) return;
    // Collected first and ended afterwards, because completion callbacks may start or end other
    // tweens. The shared pointers keep the found ones alive meanwhile.
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& task : FrameLoop::Tasks(FrameTask::Phase::Tween)) {
        // The cast requires that every task of the Tween phase is a TweenState, as those added by
        // Start are.
        CollectTweens(std::static_pointer_cast<TweenState>(task), target, found);
    }
    for (const auto& tween : found) complete ? Finish(*tween) : tween->End();
}

}  // namespace Corvane
