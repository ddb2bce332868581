#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {
class ChatMacro;
class PlayerInfo;
class PlayerWinAmount;
}  // namespace Corvane

namespace Corvane::Holdem {

class SeatInfo;
class ShotClock;
class TurnGauge;

/// A seated player: name, stack, last action, hand rank, odds and the turn markers. It follows the model while it is
/// visible, and reads the seat's record afresh each time.
class Player : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemPlayer)

    /// It is drawn at the player's own place; on the table's left half.
    CORVANE_PROPERTY(bool, mine)
    CORVANE_PROPERTY(bool, leftPlayer, true)
    CORVANE_PROPERTY(QString, playerName)
    /// An emoji; empty for a country that has none.
    CORVANE_PROPERTY(QString, flag)
    CORVANE_PROPERTY(QString, chip)
    /// The name of the last action's Bet, such as "Raise"; empty for none.
    CORVANE_PROPERTY(QString, betEffect)
    /// The term for being away or waiting.
    CORVANE_PROPERTY(QString, userState)
    CORVANE_PROPERTY(bool, folded)
    CORVANE_PROPERTY(bool, disconnected)
    CORVANE_PROPERTY(bool, winner)
    CORVANE_PROPERTY(QString, handRank)
    CORVANE_PROPERTY(QString, odds)
    CORVANE_PROPERTY(bool, bestOdds)
    /// How red the avatar is, from 0 to 1, while the end of a turn blinks.
    CORVANE_PROPERTY(double, timeOverBlink)

public:
    /// Shows the view, starting afresh.
    void Set(const PlayerInfo& info, const SeatInfo& place);

    GameDefine::SeatNum SeatNumber() const { return seatNum_; }
    void ShowWinner() { winner = true; }
    /// The stack shows the winnings only once the amount has risen and gone.
    void WinAmountAni(int64_t winAmount, Action completeCallback);
    void ReturnChips(int64_t chips);
    void ShowMacro(GameDefine::ChatID id);
    void OnResetPlayerInfo();

Q_SIGNALS:
    void toppedUp();
    /// The player's stack is above what a cash table allows.
    void exceededMaxAmount();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Null when the seat is empty in the model.
    std::shared_ptr<PlayerInfo> Info() const;
    bool IsMySeat() const;
    void Subscribe();
    void ResetHand();

    void OnAction(const std::shared_ptr<PlayerInfo>& info);
    void Betting();
    void UpdateChip(bool ignoreRecvEndGame);
    void UpdateState();
    void OnUpdatePlayerState(GameDefine::SeatNum seatNum, bool addChips);
    void OnUpdateHandRank();
    void OnUpdateOddsInfo();

    // In player_turn.cpp.
    void FollowTurns();
    void OnChangeCurrentTurn(GameDefine::SeatNum seatNum);
    void OnShotClockUse(GameDefine::SeatNum seatNum);
    void StartShotClock();
    void HideTurnMarkers();
    void TimeOver();
    void TimerOverStop();
    void ShotClockEnd();

    GameDefine::SeatNum seatNum_{};
    TurnGauge* turnGauge_ = nullptr;
    ShotClock* shotClock_ = nullptr;
    ChatMacro* chatMacro_ = nullptr;
    PlayerWinAmount* playerWinAmount_ = nullptr;
    Tween blink_;
};

}  // namespace Corvane::Holdem
