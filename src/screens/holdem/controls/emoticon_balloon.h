#pragma once

#include "engine/component.h"

namespace Corvane::Holdem {

/// Offers three emotes that suit the way in which the player's hand has ended, for five seconds.
class EmoticonBalloon : public Component, public SceneInstance<EmoticonBalloon> {
    Q_OBJECT
    QML_ELEMENT

    /// Chat ids; empty while nothing is on offer.
    CORVANE_PROPERTY(QList<int>, emoji)

public:
    /// Does nothing for a player who had no part in the hand.
    void Show();
    /// Withdraws the offer.
    Q_INVOKABLE void SendChat();

protected:
    void Start() override;
    void OnDisable() override { SendChat(); }
};

}  // namespace Corvane::Holdem
