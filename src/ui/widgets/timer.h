#pragma once

#include "engine/clock.h"
#include "engine/component.h"

namespace Corvane {

/// Counts down to a moment, or up from one, once a second by the server's clock. Its type decides how the time is
/// written and when the count ends. Hiding it stops the count. TimerView shows it as one label.
class Timer : public Component {
    Q_OBJECT
    // Qt Quick has a Timer of its own.
    QML_NAMED_ELEMENT(CountdownTimer)

public:
    enum class Type {
        Common,
        Item,
        TournamentItem,
        TournamenInfo,
        TournamenInfoBreakTime,
        Recommender,
        BaccaratBetting,
        TournamentItemForStart,
        InGameTournamentResult,
        JPN_Coupon,
    };
    Q_ENUM(Type)

    // Set where the widget is placed.
    CORVANE_PROPERTY(Corvane::Timer::Type, type)
    /// For list rows: while this is valid, the timer counts down to it whenever it is shown.
    CORVANE_PROPERTY(QDateTime, countDownTo)
    /// Whether the screen shows `countDown`, and `expired`. Where it does not, `time` says it.
    CORVANE_PROPERTY(bool, hasCountDown)
    CORVANE_PROPERTY(bool, hasExpired)
    // For Common: when the last seconds begin, from when hours and minutes are shown, and what follows the time.
    CORVANE_PROPERTY(int, countDownSec, 10)
    CORVANE_PROPERTY(int, minutes, 60)
    CORVANE_PROPERTY(int, seconds, 60)
    CORVANE_PROPERTY(QString, postFix)
    CORVANE_PROPERTY(QString, timeTextFormat)

    // What to show.
    CORVANE_PROPERTY(QString, time)
    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(QString, countDown)
    CORVANE_PROPERTY(bool, expired)
    /// Only TournamenInfo changes it.
    CORVANE_PROPERTY(QColor, timeColor, Qt::white)

public:
    void Set(DateTime targetTime, bool decrease);
    /// Shows the time of day and waits for it.
    void SetTournamentStartTime(DateTime targetTime);
    /// Stops without an event, and empties the texts.
    void Clear();

    bool IsProgressing = false;

    /// BaccaratBetting gives the seconds left.
    Event<int32_t> OnTimeCounting;
    /// Common has reached its last seconds.
    Event<> OnStartCountDown;
    /// TournamenInfo gives the minutes left, negative once started.
    Event<double> OnUpdateTimer;
    Event<> OnTimeOver;

Q_SIGNALS:
    void timeOver();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Aim(DateTime targetTime);
    Routine CountDown();
    Routine CountUp();

    /// Returns whether to go on.
    bool Show(TimeSpan left);
    void ShowCommon(TimeSpan left);
    void ShowItem(TimeSpan left);
    void ShowTournamentInfo(TimeSpan left);
    QString StartTimeOfDay() const;

    DateTime targetTime_ = kMinDateTime;
    bool startCountDown_ = false;
};

}  // namespace Corvane
