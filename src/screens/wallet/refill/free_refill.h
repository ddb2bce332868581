#pragma once

#include "engine/component.h"
#include "engine/property.h"

namespace Corvane {

/// Shows itself while the player is broke and has a free refill left. The server grants the refill unasked.
class FreeRefill : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Which refill it stands for; otherwise that of gold.
    CORVANE_PROPERTY(bool, isTypeChip, true)
    /// Broke is to have less than this, the safe included.
    CORVANE_PROPERTY(int, freeRefillValue, 1000)

public:
    void UpdateAmount(int64_t value);
    void OnUpdateSafeInfo();
    Q_INVOKABLE void OnClick() const;

private:
    void Awake() override;
};

}  // namespace Corvane
