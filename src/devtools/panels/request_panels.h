#pragma once

#include "engine/popup.h"

// A panel that sends one request, and leaves its effect to the usual updates.

namespace Corvane {

/// Has the server grant a shop entry as if it had been paid for.
class DebugBillingTest : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QStringList, shopIDs)
    CORVANE_PROPERTY(int, shopID)

public:
    Q_INVOKABLE void OnClickDebugBillingBtn() const;

private:
    void Start() override;
};

}  // namespace Corvane
