#pragma once

#include "engine/component.h"
#include "platform/json.h"

// The entries of the in-game menu that look after themselves. Each hides where it does not apply.
namespace Corvane {

/// Sits out or comes back at a Hold'em cash table. During the player's hand it books the sit-out for the hand's end.
class PopupInGameMenuAwayBtn : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, text)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Awake() override;

private:
    void Relabel();
};

/// Asks for another table of the same ring or Omaha channel. The menu stays open, so that it hears the answer.
class PopupInGameMenuMoveBtn : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();

protected:
    void Awake() override;

private:
    void OnNewRound();
    void OnWaitMoveTable(const Json& success);
};

/// The sound switch of the Baccarat menu.
class PopupInGameMenuSoundEffectToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, isOn)

public:
    Q_INVOKABLE void OnValueChanged(bool on);

protected:
    void Awake() override;
};

}  // namespace Corvane
