/*
 * Tracks which rewarded adverts can be watched now and starts the chosen one. Load reports and
 * changes of the gold count both end in Refresh.
 */
#include "screens/wallet/refill/popup_free_charge_ads.h"

#include "data/player/my_info.h"
#include "flow/ads_manager.h"

namespace Corvane {

void PopupFreeChargeAds::Start() {
    AdsManager& ads = AdsManager::Instance();
    DataPool::MyInfo::Instance().OnUpdateGoldAdCount.Add(this, &PopupFreeChargeAds::Refresh);
    ads.OnAdLoaded.Add(this, &PopupFreeChargeAds::OnAdLoaded);
    OnAdLoaded(ads.IsRewardedChipAdLoaded(), ads.IsRewardedGoldAdLoaded());
}

void PopupFreeChargeAds::OnAdLoaded(bool chipLoaded, bool goldLoaded) {
    canWatchChipAd = chipLoaded;
    // Kept because Refresh also runs when only the gold count changes, which brings no news of
    // loading.
    isGoldAdLoaded = goldLoaded;
    Refresh();
}

void PopupFreeChargeAds::Refresh() {
    remainGold = std::max(0, AdsManager::Instance().MaxWatchLimit - DataPool::MyInfo::Instance().GoldAdCount());
    canWatchGoldAd = isGoldAdLoaded && remainGold > 0;
}

void PopupFreeChargeAds::OnClickWatchGoldAd() {
    // Cleared before the advert is requested; the next Refresh works it out again.
    canWatchGoldAd = false;
    AdsManager::Instance().ShowRewardedAdForGold();
}

void PopupFreeChargeAds::OnClickWatchChipAd() {
    canWatchChipAd = false;
    AdsManager::Instance().ShowRewardedAdForChip();
}

}  // namespace Corvane
