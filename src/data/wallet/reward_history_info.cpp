#include "data/wallet/reward_history_info.h"

#include "data/fields.h"
#include "data/texts/money_text.h"

namespace Corvane::DataPool {

void RewardHistoryInfo::Clear() {
    RewardInfoList.clear();
    ThisWeek = AllTime = kNothing;
}

void RewardHistoryInfo::Set(const Json& data) {
    const Fields fields(data);
    RewardInfoList.clear();
    ThisWeek = CommonUtil::ConvertChipToString(fields.Get<int64_t>("rakeback_gold"));
    AllTime = CommonUtil::ConvertChipToString(fields.Get<int64_t>("total_sum"));
    if (const Json& list = fields.Raw("list"); list.is_array()) {
        for (const Json& entry : list) {
            const Fields reward(entry);
            // A week's rakeback is paid when that week is over.
            const DateTime paid = reward.Get<DateTime>("resetTime") + std::chrono::weeks(1);
            RewardInfoList.push_back({reward.Get<int64_t>("recv_amount"), paid});
        }
    }
    OnUpdateRewardHistoryInfo.Raise();
}

}  // namespace Corvane::DataPool
