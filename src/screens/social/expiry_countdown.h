#pragma once

#include "engine/component.h"
#include "engine/property.h"

namespace Corvane {

/// How long a friend request or a gift still lasts, by the server's clock. With exactly no time left it still does.
class ExpiryCountdown : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QDateTime, expiresAt)
    CORVANE_PROPERTY(QString, remain)
    CORVANE_PROPERTY(bool, expired)

private:
    void Awake() override;
    void OnEnable() override { Restart(); }
    void Restart();
    Routine CountDown();
};

}  // namespace Corvane
