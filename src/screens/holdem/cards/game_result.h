#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Holdem {

/// The banner that names the winning hand.
class GameResult : public Component, public SceneInstance<GameResult> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, handResult)

public:
    void InitGame();
    /// The seat must have a player.
    void EndGame(GameDefine::SeatNum winnerSeat);
    /// Between two pots: the text goes and the banner stays.
    void Reset() { handResult = QString(); }

protected:
    void Awake() override { InitGame(); }
};

}  // namespace Corvane::Holdem
