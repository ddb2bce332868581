#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Holdem {

/// The bottom bar: shows the panel of the player's play state, and nothing for a state without one.
class BottomButtons : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The panels by the name of their play state. They start hidden.
    CORVANE_PROPERTY(QVariantMap, buttons)

public:
    /// The one button of the Away panel.
    Q_INVOKABLE void OnClickBack();

protected:
    void Start() override;

private:
    void OnChangePlayState(GameDefine::PlayState state);

    QQuickItem* shown_ = nullptr;
};

/// The panel after a hand that ended before its showdown: show one's cards, or look at the rest of the board.
class RoundEnd : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, canOpenCards)
    CORVANE_PROPERTY(bool, hasUnseenBoard)
    CORVANE_PROPERTY(bool, canViewBoard)

public:
    Q_INVOKABLE void OnClickCardOpen();
    Q_INVOKABLE void OnClickViewCommunityCards();

protected:
    void OnEnable() override;
};

}  // namespace Corvane::Holdem
