#pragma once

#include "engine/component.h"
#include "platform/sound_player.h"

namespace Corvane {
class Timer;
}

namespace Corvane::Baccarat {

/// The seconds left to bet: a number in a draining ring, which pulses and ticks at the end. Hidden at other times.
class BaccaratTimer : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, number)
    /// From 1 to 0.
    CORVANE_PROPERTY(double, timeGauge)
    CORVANE_PROPERTY(bool, isUrgent)
    /// Runs from 0 to 1 at each urgent second.
    CORVANE_PROPERTY(double, alert, 1)
    // The opacity of the ring, and of the halo that breathes around its head.
    CORVANE_PROPERTY(double, ring, 1)
    CORVANE_PROPERTY(double, halo, 1)

protected:
    void Start() override;
    void OnDisable() override;

private:
    void BetStart(int seconds);
    void OnTimeCounting(int seconds);

    Timer* timer_ = nullptr;
    Tween breathing_;
    SoundController soundController_;
};

}  // namespace Corvane::Baccarat
