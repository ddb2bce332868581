#pragma once

#include <vector>

#include "data/tournament/tournament_player_info.h"
#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The ranking of one tournament: those still in by chips, then those who are out, the latest first. Before the start
/// it holds the registered players. A malformed reply throws and leaves the rows as they were.
class TournamentRankInfo : public VantorSingleton<TournamentRankInfo> {
public:
    void SetTournamentRankList(uint32_t mttID, const Json& data);
    void SetTournamentRegUserList(uint32_t mttID, const Json& data);
    void Clear();

    int32_t TotalCount() const { return static_cast<int32_t>(RankInfoList.size()); }
    std::optional<RankInfo> MyRankInfo() const;
    /// 0 unless the user is still in.
    int32_t MyRank() const;
    // Over the players who have chips; 0 when nobody has.
    int64_t MaxChip() const;
    int64_t AvgChip() const;
    int64_t MinChip() const;

    uint32_t MTTID = 0;
    int64_t TotalPrize = 0;
    uint32_t LiveCount = 0;
    std::vector<RankInfo> RankInfoList;

    Event<> OnUpdateRankInfoList;
};

}  // namespace Corvane::DataPool
