#include "data/wallet/safe_info.h"

#include "data/fields.h"

namespace Corvane::DataPool {

void SafeInfo::UpdateSafeInfo(const Json& reply) {
    if (reply.contains("err")) return OnUpdateSafeInfo.Raise(nullptr);

    const Json& safeData = reply.at("data").at("safeData");
    const Fields balances(safeData.at("safeInfo"));
    Fields(safeData).ReadIfPresent("limit_amount", SafeLimit);
    if (balances.Has("gold_safe")) {
        balances.Read("gold_safe", Gold);
        OnUpdateGoldSafeInfo.Raise();
    }
    if (balances.Has("chip_safe")) {
        balances.Read("chip_safe", Chip);
        OnUpdateChipSafeInfo.Raise();
    }
    OnUpdateSafeInfo.Raise(safeData);
}

}  // namespace Corvane::DataPool
