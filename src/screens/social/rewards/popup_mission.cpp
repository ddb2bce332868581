#include "screens/social/rewards/popup_mission.h"

#include "data/catalog/in_app_product_info.h"
#include "data/texts/money_text.h"
#include "foundation/popups.h"
#include "protocol/messages/user.h"
#include "protocol/net_common.h"

namespace Corvane {
namespace {

using DataPool::InAppProductInfo;
using DataPool::MissionInfo;

/// The texts under "chip" and "gold".
QVariantMap RewardsOf(const QString& packageID) {
    const InAppProductInfo& catalog = InAppProductInfo::Instance();
    const auto* package = catalog.PackageDefines.Find(packageID);
    QVariantMap rewards;
    for (const QString& uid : package ? package->Products : QStringList()) {
        const auto* product = catalog.ProductDefines.Find(uid);
        if (!product) continue;
        const bool isChip = product->ItemID.toInt() == ToNumber(NetCommon::PROPERTY_TYPE::chip);
        rewards[isChip ? "chip" : "gold"] = CommonUtil::ConvertChipToString(static_cast<int64_t>(product->Count));
    }
    return rewards;
}

void Claim(bool daily, const std::vector<int32_t>& ids) {
    CommonUtil::ShowLoading();
    USER::MissionGetBonus::Instance().Send(daily, ids);
}

}  // namespace

void PopupMission::Start() {
    MissionInfo::Instance().OnUpdateMissionInfo.Add(this, &PopupMission::OnUpdateMissionInfo);
    OnUpdateMissionInfo();
}

void PopupMission::OnUpdateMissionInfo() {
    claimed_.reset();
    canClaimDaily = MissionInfo::Instance().IsDailyHaveAnyRecv();
    canClaimWeekly = MissionInfo::Instance().IsWeeklyHaveAnyRecv();
    SelectPeriod(dailyTab);
}

void PopupMission::SelectPeriod(bool daily) {
    dailyTab = daily;
    QList<QVariantMap> list;
    for (const ID id : EnumValues<ID>()) {
        if (MissionInfo::IsDaily(id) == daily) list.append(RowOf(id));
    }
    rows.SetRows(list);
}

QVariantMap PopupMission::RowOf(ID id) const {
    QVariantMap row{{"key", ToNumber(id)}, {"id", ToNumber(id)}};
    const auto* define = InAppProductInfo::Instance().MissionDefines.Find(QString::number(ToNumber(id)));
    if (!define) return row;
    row["title"] = define->Desc;
    row.insert(RewardsOf(define->PackageID));

    const MissionInfo& missions = MissionInfo::Instance();
    const MissionInfo::Mission* mission = missions.MissionList.Find(id);
    if (!mission) return row;
    row["canClaim"] = mission->IsClaimable() && id != claimed_;
    row["isClaimed"] = mission->IsRecv;
    if (id != ID::Daily_Attendance) {
        const int32_t goal = define->GoalCnt;
        const int32_t done = std::min(goal, mission->CompleteCnt);
        row["fill"] = goal > 0 ? static_cast<double>(done) / goal : 1.0;
        row["count"] = Format("{0:02}/{1:02}", done, goal);
    } else if (mission->State && mission->IsRecv) {
        row["resetsAt"] = ToUtc(missions.DailyMissionInitTime());
    }
    return row;
}

void PopupMission::OnClickClaim(int id) {
    claimed_ = static_cast<ID>(id);
    SelectPeriod(dailyTab);
    Claim(MissionInfo::IsDaily(*claimed_), {id});
}

void PopupMission::OnClickClaimAll() const {
    Claim(dailyTab, MissionInfo::Instance().GetMissionClaimList(dailyTab));
}

}  // namespace Corvane
