/*
 * Converts a length in centimetres to pixels of the primary screen and sets it as the
 * application's drag distance.
 */
#include "ui/widgets/physical_drag_threshold.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace Corvane {

void PhysicalDragThreshold::Awake() {
    constexpr double kInchToCm = 2.54;
    const double dotsPerInch = QGuiApplication::primaryScreen()->physicalDotsPerInch();
    // At 96 dots per inch, 0.5 cm gives 18.9, cut to 18.
    const double pixels = dragThresholdCM * dotsPerInch / kInchToCm;
    QGuiApplication::styleHints()->setStartDragDistance(std::isfinite(pixels) ? static_cast<int>(pixels) : 0);
}

}  // namespace Corvane
