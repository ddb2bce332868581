#pragma once

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

/// A reward for each day of a seven-day season. The server keeps the season and the step that has been reached.
class PopupWeeklyBonus : public Popup {
    Q_OBJECT
    QML_ELEMENT

    // Days count from 1.
    CORVANE_PROPERTY(int, takenDays)
    CORVANE_PROPERTY(int, selectedDay)
    /// Today's step is still open.
    CORVANE_PROPERTY(bool, available)
    CORVANE_PROPERTY(QString, remain)

public:
    Q_INVOKABLE void OnClickTake() const;

private:
    void Start() override;
    void OnWeekBonusGetInfo(const Json& reply);
    void OnWeekBonusGain(const Json& reply) const;
    Routine CountDown(DateTime seasonEnd);

    uint32_t targetSeq_ = 0;
};

/// The pointer of a bonus wheel. It ticks as the pegs pass, but no faster than the ear can follow.
class WheelArrow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnContact();

Q_SIGNALS:
    void ticked();

private:
    void Awake() override { enterTime_ = Clock::Now(); }

    Uptime enterTime_{};
};

}  // namespace Corvane
