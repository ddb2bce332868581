#pragma once

#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The balances of the player's chip safe and gold safe.
class SafeInfo : public VantorSingleton<SafeInfo> {
public:
    /// For a logout; raises nothing.
    void Clear() { Chip = Gold = 0; }

    /// Takes the whole reply of any safe request, failed or not.
    void UpdateSafeInfo(const Json& reply);

    int64_t Chip = 0;
    int64_t Gold = 0;
    int64_t SafeLimit = 0;

    Event<> OnUpdateChipSafeInfo;
    Event<> OnUpdateGoldSafeInfo;
    /// Raised last, with the reply's "safeData"; with null when the request failed.
    Event<Json> OnUpdateSafeInfo;
};

}  // namespace Corvane::DataPool
