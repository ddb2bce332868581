/*
 * Runs a seat's turn markers: the turn gauge first, then either a red blink or the shot clock,
 * depending on the shot clock's state when the gauge runs out. A new turn, a bet by this seat or
 * the disabling of the view hides the markers and cancels what is still pending. Every seat's view
 * hears each turn change, so the one whose turn has passed clears itself.
 */
#include "foundation/debug.h"
#include "foundation/sounds.h"
#include "screens/holdem/seats/player.h"
#include "screens/holdem/seats/turn_markers.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;

namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr int kBlinkHalves = 4;
constexpr double kShotClockDelay = 1;

/// The player's time has run out, so the betting controls go.
void EndMyTurn() {
    // Other seats' blinks end here too, so the model is asked whether the turn is the player's
    // own.
    HoldemDataManager& model = HoldemDataManager::Instance();
    if (model.IsMyTurn() && !model.IsAway()) model.SetMyPlayState(PlayState::None);
}

}  // namespace

void Player::FollowTurns() {
    HoldemDataManager& model = HoldemDataManager::Instance();
    turnGauge_->OnTimeOver.AddWhileEnabled(this, &Player::TimeOver);
    shotClock_->OnEnd.AddWhileEnabled(this, &Player::ShotClockEnd);
    model.OnChangeCurrentTurn.AddWhileEnabled(this, &Player::OnChangeCurrentTurn);
    model.OnShotClockUse.AddWhileEnabled(this, &Player::OnShotClockUse);
    model.OnUpdateBettingInfo.AddWhileEnabled(this, [this](const PlayerInfoPtr& info) {
        if (info->SeatNum == seatNum_) HideTurnMarkers();
    });

    // A view enabled in the middle of a turn has missed the event that began it, so it picks the
    // marker from the model.
    if (model.RecvEndGame || model.CurrentRound() > RoundName::River || model.CurrentTurn() != seatNum_) return;
    model.IsShotClockProceeding() ? shotClock_->SetActive(true) : turnGauge_->SetActive(true);
}

void Player::OnChangeCurrentTurn(SeatNum seatNum) {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    Debug::LogFormat(
        "OnChangeCurrentTurn TID: {0} MySeatNum: {1} seatNum: {2} SeatNum: {3} ForceSendBet: {4} "
        "turnGauge.activeInHierarchy: {5}",
        model.TID, model.MySeatNum, seatNum, seatNum_, model.ForceSendBet, turnGauge_->IsActiveInHierarchy());
    // Done even when ForceSendBet then ends the call: the blink stops, but the gauge or clock
    // stays as it was.
    TimerOverStop();
    if (model.ForceSendBet) return;

    HideTurnMarkers();
    if (seatNum != seatNum_) return;
    turnGauge_->SetActive(true);
    if (model.IsMyTurn()) CommonUtil::PlaySound(CommonDefine::Sound::MyTurn);
}

void Player::OnShotClockUse(SeatNum seatNum) {
    if (seatNum == seatNum_ && HoldemDataManager::Instance().IsShotClockProceeding()) StartShotClock();
}

void Player::StartShotClock() {
    Debug::Log("Player StartShotClock");
    HideTurnMarkers();
    shotClock_->SetActive(true);
}

void Player::HideTurnMarkers() {
    TimerOverStop();
    turnGauge_->SetActive(false);
    shotClock_->SetActive(false);
}

void Player::TimeOver() {
    const ShotClockState state = HoldemDataManager::Instance().CurrentShotClockState;
    Debug::LogFormat("Player TimeOver CurrentShotClockState: {0}", state);
    if (state == ShotClockState::None) {
        // Four halves of 0.5 seconds make two blinks, so EndMyTurn comes 2 seconds after the gauge
        // runs out.
        blink_ = Animate(this).Number("timeOverBlink", 1, kBlinkSeconds).SetLoops(kBlinkHalves, true);
        blink_.OnComplete(EndMyTurn);
    } else {
        Invoke("StartShotClock", kShotClockDelay, [this] { StartShotClock(); });
    }
}

void Player::TimerOverStop() {
    // Otherwise a start still waiting out its one second could show the shot clock in somebody
    // else's turn.
    CancelInvoke("StartShotClock");
    if (blink_.IsActive()) Debug::Log("TimerOverStop null != tween");
    blink_.Kill();
    // Killing the tween can leave the avatar partly red, hence the reset.
    timeOverBlink = 0;
}

void Player::ShotClockEnd() {
    if (IsMySeat() && HoldemDataManager::Instance().IsShotClockProceeding()) EndMyTurn();
}

}  // namespace Corvane::Holdem
