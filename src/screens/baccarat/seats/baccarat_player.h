#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Baccarat {

struct PlayerInfo;

/// One seat: whoever sits there, or the button to sit down. It is the seat's spot as well.
///
/// Its chip text lags behind the model on purpose: winnings are counted when the chips have arrived.
class Player : public Corvane::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaccaratPlayer)

    CORVANE_PROPERTY(int, seatNum)
    CORVANE_PROPERTY(bool, isTaken)
    CORVANE_PROPERTY(bool, canSit)
    CORVANE_PROPERTY(bool, isMine)
    CORVANE_PROPERTY(int, avatarID, -1)
    CORVANE_PROPERTY(QString, userKey)
    CORVANE_PROPERTY(QString, playerName)
    CORVANE_PROPERTY(QString, chip)
    CORVANE_PROPERTY(bool, ready)
    CORVANE_PROPERTY(bool, pass)
    CORVANE_PROPERTY(bool, bookExit)
    CORVANE_PROPERTY(bool, winEffect)
    /// Runs from 0 to 1 as somebody sits down.
    CORVANE_PROPERTY(double, seatEffect, 1)

public:
    /// Throws for a seat that the table lacks.
    static Player* At(GameDefine::SeatNum seat);

    Q_INVOKABLE void OnClickSitDown();

    /// A tie's stake has come home; any winnings have not yet.
    void ReturnChip();
    void RoundWin();
    /// An emote or a chat macro.
    void Say(GameDefine::ChatID id);

protected:
    void Start() override;

private:
    PlayerInfo* Info() const;
    void OnSeatsChanged();
    void SetUI();
    void UpdateChip();
    void UpdateMarks();
};

}  // namespace Corvane::Baccarat
