#pragma once

#include "foundation/vantor_callback.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Asks the membership web API about the held token. Each reply is raised on the hub under the name of the operation,
/// whatever its "result" says.
class WebAPI : public VantorSingletonMono<WebAPI>, public IVantorCallback {
public:
    CORVANE_NESTED_ENUM(APIType, int32_t, CheckToken, GetMembershipInfo);

    /// Without a readable reply, "CheckToken" is raised with null.
    void CheckToken();
    /// Without a readable reply nothing is raised: a popup says so and quits.
    void GetMembershipInfo();

private:
    Routine ApiCall(APIType type, bool showErrorPopup, QString callerName);
};

}  // namespace Corvane
