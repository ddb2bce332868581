/*
 * Rebuilds the mission list from the server's reply and derives from it what can be claimed. Daily
 * and weekly missions share one map and are told apart by their ID.
 */
#include "data/player/mission_info.h"

#include "data/fields.h"
#include "data/server_info.h"

namespace Corvane::DataPool {

void MissionInfo::SetMissionInfo(const Json& data) {
    // Checked before the clear, so an incomplete reply leaves the present list standing.
    if (!data.contains("list") || !data.contains("week_list")) return;
    MissionList.Clear();
    for (const char* key : {"list", "week_list"}) {
        // A list that is present but null counts as having no missions.
        if (!data.at(key).is_array()) continue;
        for (const Json& entry : data.at(key)) {
            const Fields fields(entry);
            MissionList.Add(fields.Get<ID>("mid"), {fields.Get<int32_t>("completeCnt"), fields.Get<bool>("state"),
                                                    fields.Get<bool>("isRecv")});
        }
    }
    OnUpdateMissionInfo.Raise();
}

void MissionInfo::UpdateMissionRecvInfo(const Json& midList) {
    for (const Json& id : midList) {
        if (Mission* mission = MissionList.Find(CommonUtil::ConvertTo<ID>(id))) mission->IsRecv = true;
    }
}

std::vector<int32_t> MissionInfo::GetMissionClaimList(bool daily) const {
    std::vector<int32_t> ids;
    for (const auto& [id, mission] : MissionList) {
        if (IsDaily(id) == daily && mission.IsClaimable()) ids.push_back(ToNumber(id));
    }
    return ids;
}

DateTime MissionInfo::DailyMissionInitTime() const {
    // At 15:30 this gives the coming 00:00; at exactly 00:00 it gives the one 24 hours later.
    return std::chrono::floor<std::chrono::days>(ServerInfo::Instance().ServerTimeNow()) + CommonDefine::Day;
}

}  // namespace Corvane::DataPool
