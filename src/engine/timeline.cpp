/*
 * Shows key-framed tracks at one normalised time, or plays them through a sequence of tweens. Play
 * lays out the whole run in advance as linear stretches with cue callbacks between them, and each
 * stretch feeds the same Show that posing uses.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

double ValueAt(const std::vector<Timeline::Key>& keys, double time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline::Key::time);
    // Needs at least one key, which AddTrack ensures by dropping empty tracks.
    if (next == keys.begin()) return next->value;
    const Timeline::Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // Linear keys of 10 at 0.2 and 30 at 0.6 give progress 0.25 at time 0.3, so 15.
    const double progress = QEasingCurve(next->ease).valueForProgress((time - last.time) / (next->time - last.time));
    return std::lerp(last.value, next->value, progress);
}

}  // namespace

void Timeline::AddTrack(std::function<void(double)> set, std::vector<Key> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(set), std::move(keys)});
}

void Timeline::AddEvent(double time, Action action) {
    // Cues of equal time keep the order in which they were added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(action)});
}

void Timeline::Pose(double time) {
    Stop();
    Show(std::clamp(time, 0.0, 1.0));
}

void Timeline::Play(double from, double speed) {
    Pose(from);
    if (speed <= 0) return;

    const Animator animator(GetLifetime(), nullptr);
    playing_ = animator.Sequence();
    double reached = time_;
    const auto playTo = [&](double time) {
        // With a duration of 2 and speed 0.5, going from 0 to 0.25 takes 1 second.
        const double seconds = (time - reached) * duration_ / speed;
        playing_.Append(animator.Value(reached, time, seconds, [this](double t) { Show(t); }).SetEase(Ease::Linear));
        reached = time;
    };
    for (const Cue& cue : cues_) {
        if (cue.time < time_) continue;
        playTo(cue.time);
        playing_.AppendCallback(cue.action);
    }
    if (reached < 1) playTo(1);
}

void Timeline::Stop() {
    playing_.Kill();
}

void Timeline::Show(double time) {
    time_ = time;
    for (const Track& track : tracks_) track.set(ValueAt(track.keys, time));
}

}  // namespace Corvane
