/*
 * Runs the betting countdown: the Timer reports the seconds, and tweens move the ring smoothly
 * between them. BetStart switches the component on; time over, the end of betting or a count below
 * 1 switches it off. Each ending goes through OnDisable, which stops the tweens and the sound in
 * one place.
 */
#include "screens/baccarat/betting/baccarat_timer.h"

#include "data/server_info.h"
#include "foundation/convert.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "ui/widgets/timer.h"

namespace Corvane::Baccarat {
namespace {

constexpr int kTotalSeconds = GameDefine::BACCARAT_BET_TOTAL_SECONDS;
constexpr int kUrgentSeconds = 5;

}  // namespace

void BaccaratTimer::Start() {
    timer_ = Component::Create<Timer>(this);
    timer_->type = Timer::Type::BaccaratBetting;
    timer_->OnTimeCounting.Add(this, &BaccaratTimer::OnTimeCounting);

    const auto stop = [this] { SetActive(false); };
    timer_->OnTimeOver.Add(this, stop);
    Hub().AddCallback("BCR_TIME_BET_END", this, stop);
    Hub().AddCallback("BCR_TIME_BET_START", this, [this] { BetStart(kTotalSeconds); });
    // Hides the timer before the check below, which may show it again when the scene opens in the
    // middle of betting.
    stop();

    if (Model().GameState() != Phase::BCR_BetStart) return;
    const DateTime now = DataPool::ServerInfo::Instance().ServerTimeNow();
    // Milliseconds become whole seconds, with halves going to the even number: 7,400 gives 7 and
    // 2,500 gives 2. The cap below keeps the gauge from starting above 1.
    const int64_t remaining = CommonUtil::RoundHalfToEven((Model().BetEndTime - now).count() / 1000.0);
    Debug::LogFormat("BaccaratTimer {0} {1} {2}", ToUtc(Model().BetEndTime).toString(Qt::ISODate),
                     ToUtc(now).toString(Qt::ISODate), remaining);
    if (remaining > 0) BetStart(static_cast<int>(std::min<int64_t>(remaining, kTotalSeconds)));
}

void BaccaratTimer::OnDisable() {
    KillTweens(this);
    std::exchange(soundController_, {}).Stop();
}

void BaccaratTimer::BetStart(int seconds) {
    Debug::LogFormat("BaccaratTimer BetStart {0}", seconds);
    // Ends a countdown that is still running.
    SetActive(false);
    SetActive(true);
    number = seconds;
    isUrgent = false;
    alert = ring = halo = 1;
    timeGauge = static_cast<double>(seconds) / kTotalSeconds;
    // The ring is drawn at the gauge's angle; a full one starts from the top.
    const double startAngle = seconds * 360.0 / kTotalSeconds;
    Debug::LogFormat("Rotate {0} {1}", seconds, startAngle >= 360 ? 0 : startAngle);
    // The gauge starts at the share of time left and drains over just those seconds, so a start at
    // half time runs from 0.5 to 0.
    Animate(this).Number("timeGauge", 0, seconds).SetEase(Ease::Linear);
    breathing_ = Animate(this).Number("halo", 100.0 / 255, 0.5).SetLoops(Tween::kForever, true);
    timer_->Set(Model().BetEndTime, true);
}

void BaccaratTimer::OnTimeCounting(int seconds) {
    // Counts above the full time are skipped, which leaves the number that BetStart set.
    if (seconds > kTotalSeconds) return;
    Debug::LogFormat("OnTimeCounting {0}", seconds);
    if (seconds < 1) return SetActive(false);
    number = seconds;
    if (seconds > kUrgentSeconds) return;

    isUrgent = true;
    // Runs at each urgent second, so the sound is started only if it is not already playing.
    if (!soundController_.IsPlaying()) soundController_ = CommonUtil::PlaySound(CommonDefine::Sound::Timer);
    alert = 0;
    Animate(this).Number("alert", 1, 0.6);
    if (seconds > 1) return;

    // The breathing loops forever on the same property, so it has to end before the halo can fade
    // out.
    breathing_.Kill();
    Animate(this).Number("halo", 0, 1);
    Animate(this).Number("ring", 0, 1).SetDelay(0.5);
}

}  // namespace Corvane::Baccarat
