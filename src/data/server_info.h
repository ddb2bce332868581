#pragma once

#include <map>

#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// What the game server reports about itself, and the clock that its times are compared with. The lobby and the tables
/// report their time apart, so there is one gap for each. A logout leaves all of it.
class ServerInfo : public VantorSingleton<ServerInfo> {
public:
    ServerInfo();

    /// The device's time plus the gap of where the player is; on the title screen there is none.
    DateTime ServerTimeNow() const;

    /// A missing or unreadable time is logged, and the clock runs on as it did.
    void SetServerTime(CommonDefine::Location loc, const Json& serverTime);
    void SetServerTime(CommonDefine::Location loc, DateTime serverTime);

    std::map<CommonDefine::Location, DateTime> ServerTime;
    std::map<CommonDefine::Location, TimeSpan> TimeGap;
    /// The most chips that a seat at a cash table may hold.
    int64_t HandMaxChipLimit = 0;
    DateTime StartDateRank_Ring = kMinDateTime;
    DateTime StartDateRank_MTT = kMinDateTime;
};

}  // namespace Corvane::DataPool
