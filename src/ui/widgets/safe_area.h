#pragma once

#include "engine/component.h"

namespace Corvane {

/// Works out how far a panel must keep from a notch or a gesture bar. A desktop window has neither.
class SafeArea : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Position { Top, Bottom_Anchor_Max, Bottom_Anchor_Min, SlotTitle };
    Q_ENUM(Position)

    CORVANE_PROPERTY(Corvane::SafeArea::Position, pos)
    // The panel's edges, as shares of its parent's height from the bottom.
    CORVANE_PROPERTY(double, upperAnchor, 1)
    CORVANE_PROPERTY(double, lowerAnchor)

protected:
    void Start() override;
};

}  // namespace Corvane
