/*
 * Reads the device's insets once, at Start, and turns them into one edge of the panel, chosen by
 * pos; the other edge keeps its value.
 */
#include "ui/widgets/safe_area.h"

#include "engine/stage.h"
#include "foundation/debug.h"
#include "platform/device.h"

namespace Corvane {

void SafeArea::Start() {
    const double top = Device::Instance().topInset;
    const double bottom = Device::Instance().bottomInset;
    const double screen = Stage::kCanvasSize.height();
    Debug::LogFormat("SafeArea height: {0} insets: {1} {2} screen: {3}", height(), top, bottom, screen);

    switch (pos()) {
        case Position::Top: upperAnchor = 1 - top / screen; break;
        case Position::Bottom_Anchor_Max: upperAnchor = top / screen; break;
        case Position::Bottom_Anchor_Min: lowerAnchor = bottom / screen; break;
        case Position::SlotTitle:
            // At a height of 1000, a bottom inset of 50 gives 0.85; with none, a top inset of 80
            // gives 0.92. The result stays at 0.3 or more, and a panel without height is left
            // alone to avoid dividing by 0.
            if (height() > 0) upperAnchor = std::max(0.3, bottom > 0 ? 0.9 - bottom / height() : 1 - top / height());
            break;
    }
}

}  // namespace Corvane
