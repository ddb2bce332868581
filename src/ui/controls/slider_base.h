#pragma once

#include "engine/component.h"

namespace Corvane {

/// The arithmetic of Slider, exact over 64 bits. Like Tabs it only reports a move; its owner sets `value`.
class SliderBase : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Whole numbers. Variants, because QML assigns no literal to a qint64.
    CORVANE_PROPERTY(QVariant, minimum, 0)
    CORVANE_PROPERTY(QVariant, maximum, 100)
    CORVANE_PROPERTY(QVariant, step, 1)
    CORVANE_PROPERTY(QVariant, value, 0)

public:
    /// The value at a fraction of the track: whole steps above the minimum, and exactly the maximum at the end.
    qint64 ValueAt(double position) const;
    Q_INVOKABLE void MoveTo(double position);

Q_SIGNALS:
    void moved(qint64 value);
};

}  // namespace Corvane
