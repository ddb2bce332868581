/*
 * Runs the two countdowns of a player's turn, each restarted from the server's time whenever its
 * component is enabled. TurnGauge works out the seconds left, fills its ring over that time,
 * sounds the alarm for the user's own turn and raises OnTimeOver when the ring is full. ShotClock
 * drives Show with a falling number of seconds, then hides itself and raises OnEnd. Being disabled
 * kills the tweens of either one, so a marker that is hidden early does not report its end.
 */
#include "screens/holdem/seats/turn_markers.h"

#include "data/channels/channel_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/application.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card_open.h"
#include "screens/holdem/seats/player.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

constexpr double kTurn = GameDefine::HOLDEM_TURN_SECONDS;
constexpr TimeSpan kTurnSpan = std::chrono::seconds(GameDefine::HOLDEM_TURN_SECONDS);
/// Seconds left at which the player's own gauge sounds, and at which a shot clock turns red.
constexpr double kAlarmAt = 5;
constexpr double kAlertAt = 9;
/// The alert outlasts the clock by this much.
constexpr double kAlertOverrun = 1;
constexpr double kDegreesPerSecond = 6;
/// The alert's length, which the clock's own overrun makes up.
constexpr double kAlertSeconds = kAlertAt + kAlertOverrun;

QString TimeText(DateTime time) {
    return ToUtc(time).toString(Qt::ISODateWithMs);
}

DateTime Now() {
    return DataPool::ServerInfo::Instance().ServerTimeNow();
}

}  // namespace

GameDefine::SeatNum TurnGauge::SeatNumber() const {
    // Climbs the parents to the nearest Player; without one it returns a default value.
    for (const QObject* owner = parent(); owner; owner = owner->parent()) {
        if (const auto* player = qobject_cast<const Player*>(owner)) return player->SeatNumber();
    }
    return {};
}

void TurnGauge::OnEnable() {
    Application::Instance().OnPause.AddWhileEnabled(this, [this](bool paused) {
        if (paused) Reset();
    });
    TurnStart();
}

void TurnGauge::OnDisable() {
    Debug::LogFormat("TurnGauge OnDisable {0}", SeatNumber());
    // The flag tells whether this gauge started the sound, so hiding another player's gauge does
    // not silence it.
    if (std::exchange(playAlarmSound_, false)) CommonUtil::StopTimerSound();
    Reset();
}

void TurnGauge::Reset() {
    Debug::LogFormat("TurnGauge Reset {0}", SeatNumber());
    // Drops a pending PlayAlarm, which would otherwise sound for a turn that is over.
    CancelInvoke();
    KillTweens(this);
    fill = 0;
    flicker = 0;
    effectAlpha = 1;
}

void TurnGauge::TurnStart() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    Reset();
    // SecondsUntil is negative once the turn has begun. If a turn lasted 15 seconds and began 4.2
    // seconds ago, -4.2 + 15 gives 10.8, rounded to 11: the ring starts at 1 - 11/15, about 0.27,
    // and the alarm is due in 6 seconds. The clamp covers a start that is still ahead and a turn
    // already over.
    const double left =
        std::clamp<double>(CommonUtil::RoundHalfToEven(SecondsUntil(model.TurnStartTime) + kTurn), 0, kTurn);
    Debug::LogFormat("TurnGauge TID: {0} TurnStart {1} {2} {3} {4} {5} {6}", model.TID, TimeText(model.TurnStartTime),
                     TimeText(model.TurnStartTime + kTurnSpan), TimeText(Now()), SeatNumber(), left, model.IsMyTurn());
    if (model.IsMyTurn() && left > kAlarmAt) {
        Debug::LogFormat("TurnGauge TurnStart {0}", left - kAlarmAt);
        Invoke("PlayAlarm", left - kAlarmAt, [this] { PlayAlarm(); });
    } else if (model.IsMyTurn()) {
        SoundAlarm();
    }

    fill = 1 - left / kTurn;
    Debug::LogFormat("TurnStart front.fillAmount: {0}", fill());
    // Loops without end, so it is kept in a variable for the fill's completion to stop it.
    const Tween flickering =
        Animate(this).Number("flicker", 100 / 255.0, 0.13).SetEase(Ease::Linear).SetLoops(Tween::kForever, true);
    Animate(this).Number("fill", 1, left).SetEase(Ease::Linear).OnComplete([this, flickering] {
        flickering.Kill();
        Animate(this).Number("effectAlpha", 0, 0.2);
        OnTimeOver.Raise();
    });
}

void TurnGauge::SoundAlarm() {
    playAlarmSound_ = true;
    CommonUtil::PlaySound(CommonDefine::Sound::Timer);
}

void TurnGauge::PlayAlarm() {
    SoundAlarm();
    // The player should see the cards before the time is up.
    if (DataPool::GameSettingInfo::Instance().IsCardOpenManually()) CardOpen::Instance()->CompleteMove();
}

void ShotClock::Awake() {
    Debug::Log("ShotClock Awake");
}

void ShotClock::OnDisable() {
    Debug::Log("ShotClock OnDisable");
    KillTweens(this);
}

void ShotClock::OnEnable() {
    Debug::Log("ShotClock OnEnable");
    const HoldemDataManager& model = HoldemDataManager::Instance();
    const DateTime now = Now();
    const TimeSpan toEnd = model.ShotClockEnd - now;
    // Rounds up, so 7.3 seconds left start as 8. An end long past is held at -1, which makes the
    // tween below 0 seconds long.
    double left = std::max(std::ceil(ToSeconds(toEnd)), -kAlertOverrun);
    Debug::LogFormat("ShotClock ShotClockEnd: {0} {1} {2}", TimeText(model.ShotClockEnd), TimeText(now), left);
    Debug::LogFormat("ShotClock TurnStartTime: {0} TurnEnd: {1}", TimeText(model.TurnStartTime),
                     TimeText(model.TurnStartTime + kTurnSpan));
    Debug::LogFormat("ShotClock EndTime : {0} {1} {2}", TimeText(model.ShotClockEnd), toEnd.count(), ToSeconds(toEnd));
    Debug::LogFormat("ShotClock EndTime : {0} ShotClockSec(Mil): {1} ShotClockSec: {2} now: {3} leftSec: {4}",
                     TimeText(model.ShotClockEnd), model.ShotClockSec, model.ShotClockSec / 1000, TimeText(now), left);
    if (const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(model.MTT_ID)) {
        // The dial does not start above the tournament's own limit, which is taken in seconds
        // here, while model.ShotClockSec is divided by 1000 for the log.
        left = std::min<double>(left, tournament->ShotClockSec);
    }
    // Both fields are set before the first Show, which reads them.
    leftSec_ = left;
    alertTold_ = false;
    Show(left);
    // Falls by one a second down to -1: from 8 it takes 9 seconds, and the dial rests at 0 for the
    // last of them.
    Animate(this)
        .Value(left, -kAlertOverrun, left + kAlertOverrun, [this](double now) { Show(now); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { End(); });
}

void ShotClock::Show(double left) {
    secondHand = -std::max(left, 0.0) * kDegreesPerSecond;
    secondsLeft = qCeil(std::max(left, 0.0));
    alert = left < kAlertAt;
    // alert() is tested first, so alertTold_ is set when the alert begins, and the block runs once
    // for each showing. A clock shown with 4 seconds left gives (9 - 4) / 10 = 0.5.
    if (alert() && !std::exchange(alertTold_, true)) {
        // How far into the alert it starts: a clock shown late joins it part-way.
        const double from = leftSec_ < kAlertAt ? (kAlertAt - leftSec_) / kAlertSeconds : 0;
        Debug::LogFormat("ShotClock PlayAlert leftSec: {0} {1}", leftSec_, from);
    }
}

void ShotClock::End() {
    Debug::Log("ShotClock End");
    // Hidden before the event, so listeners find the clock already inactive.
    SetActive(false);
    OnEnd.Raise();
}

}  // namespace Corvane::Holdem
