#pragma once

#include "engine/popup.h"

namespace Corvane {

/// Offers every emote, and the chat macros of the game on screen.
class PopupInGameChat : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QList<int>, emotes)
    CORVANE_PROPERTY(QList<int>, macros)

protected:
    void Awake() override;
};

}  // namespace Corvane
