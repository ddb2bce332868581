#pragma once

#include <vector>

#include "engine/tween.h"

namespace Corvane {

/// A key-framed clip over a normalised time of 0 to 1. It can be posed by hand (under a finger) or played.
class Timeline : public Trackable {
public:
    struct Key {
        double time;
        double value;
        /// How the value comes to this key from the one before.
        Ease ease = Ease::Linear;
    };

    /// `duration` is in seconds, at speed 1.
    explicit Timeline(double duration) : duration_(duration) {}

    /// The keys stand in order of time; before the first and after the last the value holds.
    void AddTrack(std::function<void(double)> set, std::vector<Key> keys);
    /// Runs when playing reaches that time; posing runs nothing.
    void AddEvent(double time, Action action);

    /// Stops playing and shows the clip at that time.
    void Pose(double time);
    void Play(double from = 0, double speed = 1);
    void Stop();

    bool IsPlaying() const { return playing_.IsActive(); }
    double Time() const { return time_; }

private:
    struct Track {
        std::function<void(double)> set;
        std::vector<Key> keys;
    };
    struct Cue {
        double time;
        Action action;
    };

    void Show(double time);

    double duration_;
    double time_ = 0;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    Tween playing_;
};

}  // namespace Corvane
