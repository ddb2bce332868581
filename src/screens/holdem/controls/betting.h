#pragma once

#include "engine/component.h"
#include "rules/game_define.h"
#include "screens/holdem/controls/raise_gauge.h"

namespace Corvane::Holdem {

/// One of the action panel's buttons. What it does, and for how much, changes with the state of the betting.
class BettingButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(QString, amountText)

public:
    /// An amount of 0 is not shown.
    void Set(GameDefine::BetButton betBtn, int64_t amount = 0);
    Q_INVOKABLE void OnClick();

protected:
    void Awake() override;

private:
    void SetBtnText();

    GameDefine::BetButton betBtn_ = GameDefine::BetButton::Fold;
    int64_t amount_ = 0;
};

/// The action panel of the player's turn. Each time that it is shown it reads the model afresh, and carries out an
/// action that was chosen in advance. It only sends: the table changes when the server's event comes back.
class Betting : public Component, public SceneInstance<Betting> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Holdem::BettingButton*, foldButton)
    CORVANE_PROPERTY(Corvane::Holdem::BettingButton*, callButton)
    CORVANE_PROPERTY(Corvane::Holdem::BettingButton*, raiseButton)
    CORVANE_PROPERTY(Corvane::Holdem::RaiseGauge*, raiseGauge)
    CORVANE_PROPERTY(bool, isRightHanded, true)

public:
    void OnClickBetButton(GameDefine::BetButton bet);
    Q_INVOKABLE void OnClickHideGauge();
    /// The player's whole bet in this round once the raise is confirmed.
    void SetBetAmount(int64_t level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A raise chosen in advance lapses unless `canRaise`: the turn offers a raise, not only an all-in.
    void CarryOutBookedBet(bool canRaise);

    int64_t betAmount_ = 0;
};

/// The name of an action at the table on screen, where the first raise of a round is a bet.
QString ActionTitle(GameDefine::BetButton bet);
/// Sends an action that needs no amount; any other sends nothing.
void SendAction(GameDefine::BetButton bet, const QString& tid);
/// The action that a choice made in advance stands for.
std::optional<GameDefine::BetButton> ActionOf(GameDefine::BookBetting booked);

}  // namespace Corvane::Holdem
