#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {
class HoldemTable;
}

namespace Corvane::Holdem {

/// One button of the switch bar, bound to a joined table or, without one, the slot that adds a table.
///
/// Nothing else in the scene follows a table that is off screen, so the button also acts for it: it calls for the focus
/// at the player's turn, and sees to rebuys, sit-outs and results after each hand.
class TableButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Its place in the bar, from 0.
    CORVANE_PROPERTY(int, slot)
    CORVANE_PROPERTY(QString, tid)
    CORVANE_PROPERTY(bool, isCurrent)
    CORVANE_PROPERTY(QString, stateText)
    /// The pictures of the hole cards, when they are what the state text says.
    CORVANE_PROPERTY(QStringList, cards)
    CORVANE_PROPERTY(QString, winAmount)
    CORVANE_PROPERTY(bool, isMyTurn)
    /// What is left of the turn, from 1 to 0.
    CORVANE_PROPERTY(double, timeGauge, 1)

public:
    void Set(const QString& tableID);
    /// Lets go of its table. A held button keeps its ids and its text.
    void Clear();
    /// An empty text leaves the old one.
    void SetStateText(const QString& text);
    Q_INVOKABLE void OnClickButton();

    QString CID;
    /// It keeps its place for the table of the same channel to which the player is being moved.
    bool Hold = false;

protected:
    void Awake() override;

private:
    /// Null once the table has left the registry.
    std::shared_ptr<HoldemTable> Table() const;
    void OnUpdateTID();

    void OnChangeCurrentTurn(GameDefine::SeatNum seatNum);
    void TurnStart();
    void StopTurn();
    void TimeOver();
    void ShotClockEnd();

    void OnReleaseTable();
    void ProcessingAfterEndGame();
    void OfferTournamentRebuy(HoldemTable& table);
    /// False when the player has to leave instead.
    bool SendAutomaticRebuy(HoldemTable& table);
    void ShowWinLose(HoldemTable& table);

    /// The subscriptions to the bound table end with it.
    std::optional<Trackable> binding_;
    Tween gauge_;
};

}  // namespace Corvane::Holdem
