/*
 * Turns a track position into a whole-step value and reports it only if it differs from the
 * current one.
 */
#include "ui/controls/slider_base.h"

#include <cmath>

namespace Corvane {

qint64 SliderBase::ValueAt(double position) const {
    const qint64 low = minimum().toLongLong();
    const qint64 high = maximum().toLongLong();
    // Written as a negation so that NaN also ends at the minimum.
    if (!(position > 0) || high <= low) return low;
    if (position >= 1) return high;
    // A long double holds every 64-bit integer.
    const long double stride = std::max<qint64>(step().toLongLong(), 1);
    const long double steps = std::nearbyint((static_cast<long double>(high) - low) * position / stride);
    // From 0 to 100 in steps of 60, position 0.95 rounds to two steps, 120, and is capped at 100.
    return static_cast<qint64>(std::min<long double>(low + steps * stride, high));
}

void SliderBase::MoveTo(double position) {
    if (const qint64 wanted = ValueAt(position); wanted != value().toLongLong()) Q_EMIT moved(wanted);
}

}  // namespace Corvane
