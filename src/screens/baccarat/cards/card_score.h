#pragma once

#include "engine/component.h"

namespace Corvane::Baccarat {

/// The point of one side, which is also called out.
class CardScore : public Corvane::Component {
    Q_OBJECT
    QML_ELEMENT

    /// The side's main bet type.
    CORVANE_PROPERTY(int, type)
    /// Negative while there is none.
    CORVANE_PROPERTY(int, number, -1)
    /// The number is in sight on its disc: a moment after the point is known.
    CORVANE_PROPERTY(bool, showsNumber)
    /// The scale of the disc as it comes in.
    CORVANE_PROPERTY(double, bounce, 1)
    CORVANE_PROPERTY(bool, hasWon)

public:
    /// Shows the point of the side's first `openCards` cards; a single card has none.
    void Show(int openCards, bool playSound);
    void Clear();
};

}  // namespace Corvane::Baccarat
