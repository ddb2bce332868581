/*
 * Plays the timed shows of a tournament table as routines that wait between steps while the scene
 * binds to their properties. HoldemMain's events start them through Perform, which replaces a run
 * still going, and a move to another table ends them. The start count follows a fixed end time and
 * then hands over to the waiting popup. The final table draw runs in strict order: reel, dealer
 * button, count. All reel movement goes through one tween, so a new slide always replaces the
 * last.
 */
#include "screens/holdem/tournament/tournament_ceremonies.h"

#include "engine/application.h"
#include "foundation/popups.h"
#include "foundation/sounds.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/seats/seat_manager.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using CommonDefine::Sound;
using CommonUtil::PlaySound;

constexpr int kLastSeconds = 5;
constexpr double kStartBannerTime = 2.2;

constexpr double kFadeTime = 0.3;
constexpr double kNamesPerSecond = 10000.0 / 254;
constexpr double kSpinTime = 2;
constexpr double kStopTime = 1.5;
constexpr double kHoldTime = 1.5;
constexpr int kCountDownFrom = 3;

QStringList ReelNames(const PlayerInfoPtr& dealer) {
    QStringList names{dealer->Name};
    for (const auto& [seat, player] : Model().PlayerInfos) {
        // Players are compared by pointer, not by name, so someone who shares the dealer's name
        // still gets a place on the reel.
        if (player != dealer) names.append(player->Name);
    }
    return names << dealer->Name;
}

}  // namespace

void TournamentCeremony::Awake() {
    Model().OnChangeGameState.Add(this, [this](GameDefine::GameState state) {
        if (state == GameDefine::GameState::MoveTable) End();
    });
}

void TournamentCeremony::Perform(Routine show) {
    // Switching off first ends the earlier run, and for the reel also kills its tween through
    // OnDisable.
    End();
    SetActive(true);
    StartRoutine(std::move(show));
}

// ---- TournamentStartCount

void TournamentStartCount::Awake() {
    TournamentCeremony::Awake();
    HoldemMain::Instance()->OnStartCount.Add(this, [this](DateTime endTime) { Perform(StartCount(endTime)); });
    Application::Instance().OnPause.Add(this, [this](bool paused) {
        if (paused) End();
    });
}

Routine TournamentStartCount::StartCount(DateTime endTime) {
    const auto timeLeft = [endTime] { return SecondsUntil(endTime); };
    block = false;
    for (double left = timeLeft(); left > 0; left = timeLeft()) {
        secondsLeft = static_cast<int>(std::ceil(left));
        // Popups are closed once, on the first pass within the last five seconds, even if the
        // count starts there.
        if (secondsLeft <= kLastSeconds && !block) {
            block = true;
            CommonUtil::HideCurrentVisiblePopup();
        }
        // Sleeps to the next whole second rather than for a fixed one, so delays do not add up.
        // With 4.3 seconds left it shows 5 and waits 0.3.
        co_await Seconds(left - (secondsLeft - 1));
    }
    secondsLeft = 0;
    block = false;
    co_await Seconds(kStartBannerTime);
    HoldemMain::Instance()->ShowPopupWaitToMove();
    End();
}

// ---- TournamentFinalTableSlot

void TournamentFinalTableSlot::Awake() {
    TournamentCeremony::Awake();
    HoldemMain::Instance()->OnFinalTableDraw.Add(this, [this] { Perform(Draw()); });
}

Routine TournamentFinalTableSlot::Draw() {
    countDown = 0;
    reelOpacity = 0;
    isDrawn = false;
    // Without a known dealer the reel is skipped, but the button and the count still follow.
    if (const PlayerInfoPtr dealer = Model().GetPlayerInfo(Model().CurrentDealer)) {
        names = ReelNames(dealer);
        co_await Spin();
    }

    // Cleared before the selection starts, so that an early callback is not overwritten and the
    // wait below can end.
    isButtonPlaced_ = false;
    SeatManager::Instance()->DealerBtnMoveToCenter();
    SeatManager::Instance()->DealerSelection(WhileAlive([this] { isButtonPlaced_ = true; }));
    co_await Until([this] { return isButtonPlaced_; });

    for (int count = kCountDownFrom; count > 0; --count) {
        countDown = count;
        co_await Seconds(1);
    }
    Model().IsRecvFinalSelectDealer = false;
    End();
}

Routine TournamentFinalTableSlot::Spin() {
    // The dealer stands at both 0 and turn, so a jump from one to the other is invisible. Four
    // players make five names and a turn of 4.
    const auto turn = static_cast<double>(names().size() - 1);
    // It comes up between two names, so as not to give the result away.
    reelPosition = turn - 1.5;
    co_await Slide(reelOpacity, 0, 1, kFadeTime);

    PlaySound(Sound::WheelFast);
    // Not awaited: it loops while the next wait runs, until the stopping slide kills it.
    Slide(reelPosition, turn, 0, turn / kNamesPerSecond).SetEase(QEasingCurve::Linear).SetLoops(Tween::kForever);
    co_await Seconds(kSpinTime);

    PlaySound(Sound::WheelBell);
    co_await Slide(reelPosition, turn, 0, kStopTime).SetEase(QEasingCurve::OutCubic);
    isDrawn = true;
    co_await Seconds(kHoldTime);
    co_await Slide(reelOpacity, 1, 0, kFadeTime);
}

Tween TournamentFinalTableSlot::Slide(Property<double>& value, double from, double to, double seconds) {
    movement_.Kill();
    // The tween writes through a reference, so the property has to outlive it.
    return movement_ = Animate().Value(from, to, seconds, [&value](double reached) { value = reached; });
}

}  // namespace Corvane::Holdem
