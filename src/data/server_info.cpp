/*
 * Runs a server clock for each location by storing how far its last report was from the device's
 * UTC clock and adding that gap whenever the time is asked for.
 */
#include "data/server_info.h"

#include "data/player/my_info.h"
#include "data/texts/time_text.h"
#include "foundation/convert.h"

namespace Corvane::DataPool {

using CommonDefine::Location;
using CommonUtil::UtcText;

ServerInfo::ServerInfo() {
    // SetServerTime drops a location without a gap entry, so this loop decides which locations
    // have a clock.
    for (Location location : {Location::Lobby, Location::Game}) {
        ServerTime[location] = Clock::UtcNow();
        TimeGap[location] = TimeSpan::zero();
    }
}

DateTime ServerInfo::ServerTimeNow() const {
    const auto gap = TimeGap.find(MyInfo::Instance().Location());
    return Clock::UtcNow() + (gap == TimeGap.end() ? TimeSpan::zero() : gap->second);
}

void ServerInfo::SetServerTime(Location loc, const Json& serverTime) {
    SetServerTime(loc, CommonUtil::ConvertTo<DateTime>(serverTime));
}

void ServerInfo::SetServerTime(Location loc, DateTime serverTime) {
    Debug::LogFormat("SetServerTime loc: {0} serverTime: {1}", loc, UtcText(serverTime));
    if (!TimeGap.contains(loc)) return;
    // Taking the minimum date as a report would push the clock back by centuries.
    if (serverTime == kMinDateTime) return Debug::LogWarning("SetServerTime ignores a report without a readable time");

    ServerTime[loc] = serverTime;
    // If the server reports 12:00:05 when the device says 12:00:00, the gap is 5 seconds, and a
    // device time of 12:10:00 later reads as 12:10:05.
    TimeGap[loc] = serverTime - Clock::UtcNow();
    Debug::LogFormat("SetServerTime\nServer: {0}\nClient: {1}\nGap: {2}", UtcText(serverTime), UtcText(Clock::UtcNow()),
                     CommonUtil::HoursMinutesSeconds(TimeGap[loc]));
}

}  // namespace Corvane::DataPool
