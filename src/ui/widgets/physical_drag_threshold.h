#pragma once

#include "engine/component.h"

namespace Corvane {

/// Makes a press turn into a drag after the same distance on every screen. It holds for the whole application.
class PhysicalDragThreshold : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(double, dragThresholdCM, 0.5)

protected:
    void Awake() override;
};

}  // namespace Corvane
