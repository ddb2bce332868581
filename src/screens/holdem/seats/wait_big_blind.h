#pragma once

#include "engine/component.h"

namespace Corvane::Holdem {

/// Tells the server whether a player who has just sat down waits for the big blind or posts one. It speaks up each time
/// it is shown; WaitBigBlindView.qml belongs in the bottom bar's waiting panel.
class WaitBigBlind : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// With fewer than three players there is nothing to wait for.
    CORVANE_PROPERTY(bool, offered)
    CORVANE_PROPERTY(bool, waiting, true)

public:
    Q_INVOKABLE void SetWaiting(bool on);

protected:
    void OnEnable() override;
};

}  // namespace Corvane::Holdem
