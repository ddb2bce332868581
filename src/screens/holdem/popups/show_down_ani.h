#pragma once

#include "engine/popup.h"

namespace Corvane::Holdem {

/// "PopupInGameShowDown": the banner that announces an all-in showdown, and hides itself when it has played.
class ShowDownAni : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// The word's way in, from 0 to 1.
    CORVANE_PROPERTY(double, arrival)
    CORVANE_PROPERTY(double, bg, 1)

protected:
    void Start() override;
};

}  // namespace Corvane::Holdem
