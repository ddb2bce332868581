#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Baccarat {

/// The token of one side's leader. It rests by the side's cards, and lies at the leader's seat while a hand is played.
/// A table whose cards open by themselves has none.
class LeaderMark : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// The side's main bet type.
    CORVANE_PROPERTY(int, type)

protected:
    void Start() override;

private:
    QPointF Place() const;
};

/// Announces one side's pair.
class PairEffect : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// The side's main bet type.
    CORVANE_PROPERTY(int, type)
    /// From 0, hidden, to 1.
    CORVANE_PROPERTY(double, presence)

protected:
    void Start() override;
};

/// Announces the result until the hand ends.
class WinEffect : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// The bet type that names the result (Player, Banker or tie); 0 while there is none.
    CORVANE_PROPERTY(int, type)
    CORVANE_PROPERTY(bool, isSuper6)
    /// From 0 to 1 as it appears.
    CORVANE_PROPERTY(double, presence)

protected:
    void Start() override;

private:
    void OnChangeGameState(GameDefine::GameState state);
};

}  // namespace Corvane::Baccarat
