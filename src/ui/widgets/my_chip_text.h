#pragma once

#include "engine/component.h"

namespace Corvane {

/// An amount of chips as a money text. It follows no pool: its screen tells it the amount.
class MyChipText : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, text)

public:
    void OnChipUpdated(int64_t myChip);
};

}  // namespace Corvane
