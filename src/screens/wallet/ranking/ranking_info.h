#pragma once

#include <QString>

#include "engine/clock.h"
#include "foundation/common_define.h"
#include "platform/json.h"

namespace Corvane {

/// A week or a month for which there is a ranking.
struct PeriodData {
    /// The periods since `start`, the newest first: at least one, and at most a year's. A new one is offered from noon
    /// of its first day.
    static std::vector<PeriodData> List(bool weekly, DateTime now, DateTime start);

    QString ToString() const;
    bool operator==(const PeriodData&) const = default;

    bool Weekly = true;
    int32_t Year = 0;
    /// The ISO week, or the month.
    int32_t PeriodValue = 0;
};

struct PopupRankingRanker {
    QString Nick;
    CommonDefine::AvatarID Avatar{};
    double Point = 0;
    int32_t Rank = 0;
    QString UserKey;
};

/// The standings of one period.
struct RankingInfo {
    /// Takes a reply's "data".
    void SetData(const Json& data);

    /// The best first. Equal points share a rank, and the next one skips: 1, 1, 3.
    std::vector<PopupRankingRanker> Rankers;
    PopupRankingRanker MyRankInfo;
};

}  // namespace Corvane
