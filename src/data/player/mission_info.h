#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/event.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The player's daily and weekly missions, in the server's order.
class MissionInfo : public VantorSingleton<MissionInfo> {
public:
    /// Daily up to 100, weekly above.
    CORVANE_NESTED_ENUM(ID, int32_t, Daily_AllMissionComplete = 1, Daily_Attendance, Daily_30Minute,
                        Daily_Holdem30HandPlay, Daily_Baccarat5Time, Daily_Flush3Time, Daily_Holdem10Win,
                        Weekly_AllMissionComplete = 101, Weekly_Attendance, Weekly_200Minute, Weekly_Holdem200HandPlay,
                        Weekly_Baccarat30Time, Weekly_FullHouse5Time, Weekly_Holdem70Win);

    struct Mission {
        bool IsClaimable() const { return State && !IsRecv; }

        int32_t CompleteCnt;
        /// The mission is complete.
        bool State;
        /// Its reward has been claimed.
        bool IsRecv;
    };

    static bool IsDaily(ID id) { return id < ID::Weekly_AllMissionComplete; }

    /// For a logout; raises nothing.
    void Clear() { MissionList.Clear(); }
    /// A reply that lacks either list is ignored.
    void SetMissionInfo(const Json& data);
    /// Marks these missions as claimed, without an event.
    void UpdateMissionRecvInfo(const Json& midList);

    std::vector<int32_t> GetMissionClaimList(bool daily) const;
    bool IsDailyHaveAnyRecv() const { return !GetMissionClaimList(true).empty(); }
    bool IsWeeklyHaveAnyRecv() const { return !GetMissionClaimList(false).empty(); }
    bool IsHaveAnyRecv() const { return IsDailyHaveAnyRecv() || IsWeeklyHaveAnyRecv(); }
    /// The server's next midnight.
    DateTime DailyMissionInitTime() const;

    OrderedMap<ID, Mission> MissionList;

    Event<> OnUpdateMissionInfo;
};

}  // namespace Corvane::DataPool
