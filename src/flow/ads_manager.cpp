/*
 * Logs its start and looks up the two rewarded advert unit ids in the settings at each call.
 */
#include "flow/ads_manager.h"

#include "platform/settings.h"

namespace Corvane {

void AdsManager::Init() {
    Debug::Log("AdsManager Init");
}

QString AdsManager::RewardedAdUnitID_Chip() {
    return Settings::Instance().Text("ads.chipUnitId");
}

QString AdsManager::RewardedAdUnitID_Gold() {
    return Settings::Instance().Text("ads.goldUnitId");
}

}  // namespace Corvane
