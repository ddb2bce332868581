#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Holdem {

// Showing a marker starts it and hiding it stops it. Both read the time that is left from the server's clock, so one
// that is shown late is right all the same.

/// The ring that fills while a player thinks.
class TurnGauge : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The part of the turn that is used up, from 0 to 1.
    CORVANE_PROPERTY(double, fill)
    /// The opacity of the spark at the ring's head, and of its halo.
    CORVANE_PROPERTY(double, effectAlpha)
    CORVANE_PROPERTY(double, flicker)

public:
    Event<> OnTimeOver;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The seat of the player view that it belongs to.
    GameDefine::SeatNum SeatNumber() const;
    void TurnStart();
    void SoundAlarm();
    void PlayAlarm();
    void Reset();

    bool playAlarmSound_ = false;
};

/// The dial that counts down the extra time of a tournament player.
class ShotClock : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// In degrees: a turn of the dial is a minute, and the top is the end.
    CORVANE_PROPERTY(double, secondHand)
    CORVANE_PROPERTY(int, secondsLeft)
    CORVANE_PROPERTY(bool, alert)

public:
    Event<> OnEnd;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(double left);
    void End();

    /// The whole seconds that were left when it was shown.
    double leftSec_ = 0;
    bool alertTold_ = false;
};

}  // namespace Corvane::Holdem
