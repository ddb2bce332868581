#include "foundation/vantor_callback.h"

#include "foundation/debug.h"

namespace Corvane {

// A name without an entry is ignored, and looking it up with find adds none to the map.
void VantorCallback::RaiseCallback(const QString& methodName, const Json& obj) const {
    if (const auto event = dicCallback_.find(methodName); event != dicCallback_.end()) event->second.Raise(obj);
}

void VantorCallback::ClearCallback() {
    // Counts only names that still have handlers, because removing the last handler leaves an
    // empty event in the map.
    const auto names = std::ranges::count_if(dicCallback_, [](const auto& entry) { return !entry.second.IsEmpty(); });
    Debug::LogFormat("ClearCallback {0}", names);
    dicCallback_.clear();
}

}  // namespace Corvane
