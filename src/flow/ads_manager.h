#pragma once

#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"

namespace Corvane {

/// The one place for rewarded adverts. No advertising service is connected, so none is ever loaded or shown; only the
/// server's limit is real.
class AdsManager : public VantorSingletonMono<AdsManager> {
public:
    void Init() override;

    void LoadRewardedAd(NetCommon::AD_BONUS_TYPE /*type*/) {}
    void ShowRewardedAdForChip() {}
    void ShowRewardedAdForGold() {}
    bool IsRewardedChipAdLoaded() const { return false; }
    bool IsRewardedGoldAdLoaded() const { return false; }

    // The settings "ads.chipUnitId" and "ads.goldUnitId".
    static QString RewardedAdUnitID_Chip();
    static QString RewardedAdUnitID_Gold();

    NetCommon::AD_BONUS_TYPE adBonusType = NetCommon::AD_BONUS_TYPE::ad_chip;
    /// How many adverts a player may watch in a day.
    uint16_t MaxWatchLimit = 5;
    /// While an advert is on screen, going to the background leaves the connection open.
    bool IsShowAd = false;

    /// Whether the chip advert is loaded, and whether the gold one is.
    Event<bool, bool> OnAdLoaded;
};

}  // namespace Corvane
