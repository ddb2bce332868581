#include "screens/holdem/seats/turn_markers.h"

#include "data/channels/channel_info.h"
#include "data/settings/game_setting_info.h"
#include "engine/application.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/cards/card_open.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

constexpr double kTurn = GameDefine::HOLDEM_TURN_SECONDS;
/// Seconds left at which the player's own gauge sounds, and at which a shot clock turns red.
constexpr double kAlarmAt = 5;
constexpr double kAlertAt = 9;
/// The alert outlasts the clock by this much.
constexpr double kAlertOverrun = 1;
constexpr double kDegreesPerSecond = 6;

}  // namespace

void TurnGauge::OnEnable() {
    Application::Instance().OnPause.AddWhileEnabled(this, [this](bool paused) {
        if (paused) Reset();
    });
    TurnStart();
}

void TurnGauge::OnDisable() {
    if (std::exchange(playAlarmSound_, false)) CommonUtil::StopTimerSound();
    Reset();
}

void TurnGauge::Reset() {
    CancelInvoke();
    KillTweens(this);
    fill = 0;
    flicker = 0;
    effectAlpha = 1;
}

void TurnGauge::TurnStart() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    Reset();
    const double left =
        std::clamp<double>(CommonUtil::RoundHalfToEven(SecondsUntil(model.TurnStartTime) + kTurn), 0, kTurn);
    Debug::LogFormat("TurnGauge TID: {0} TurnStart {1} {2} {3}", model.TID, model.CurrentTurn(), left,
                     model.IsMyTurn());
    if (model.IsMyTurn() && left > kAlarmAt) {
        Invoke("PlayAlarm", left - kAlarmAt, [this] { PlayAlarm(); });
    } else if (model.IsMyTurn()) {
        SoundAlarm();
    }

    fill = 1 - left / kTurn;
    Debug::LogFormat("TurnStart front.fillAmount: {0}", fill());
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

void ShotClock::OnEnable() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    double left = std::max(std::ceil(SecondsUntil(model.ShotClockEnd)), -kAlertOverrun);
    if (const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(model.MTT_ID)) {
        left = std::min<double>(left, tournament->ShotClockSec);
    }
    Debug::LogFormat("ShotClock leftSec: {0}", left);
    Show(left);
    Animate(this)
        .Value(left, -kAlertOverrun, left + kAlertOverrun, [this](double now) { Show(now); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { End(); });
}

void ShotClock::Show(double left) {
    secondHand = -std::max(left, 0.0) * kDegreesPerSecond;
    secondsLeft = qCeil(std::max(left, 0.0));
    alert = left < kAlertAt;
}

void ShotClock::End() {
    Debug::Log("ShotClock End");
    SetActive(false);
    OnEnd.Raise();
}

}  // namespace Corvane::Holdem
