#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The weekly rakeback rewards, and their totals as money texts.
class RewardHistoryInfo : public VantorSingleton<RewardHistoryInfo> {
public:
    struct RewardInfo {
        int64_t Amount;
        DateTime RecvDate;
    };

    /// For a logout; raises nothing.
    void Clear();
    void Set(const Json& data);

    std::vector<RewardInfo> RewardInfoList;
    QString ThisWeek = kNothing;
    QString AllTime = kNothing;

    Event<> OnUpdateRewardHistoryInfo;

private:
    static constexpr char kNothing[] = "$0";
};

}  // namespace Corvane::DataPool
