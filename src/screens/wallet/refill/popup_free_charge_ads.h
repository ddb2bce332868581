#pragma once

#include "engine/popup.h"

namespace Corvane {

/// Offers gold or chips for watching an advert, while one is loaded. Only the gold ones are counted.
class PopupFreeChargeAds : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, remainGold)
    CORVANE_PROPERTY(bool, isGoldAdLoaded)
    CORVANE_PROPERTY(bool, canWatchGoldAd)
    CORVANE_PROPERTY(bool, canWatchChipAd)

public:
    Q_INVOKABLE void OnClickWatchGoldAd();
    Q_INVOKABLE void OnClickWatchChipAd();

private:
    void Start() override;
    void OnAdLoaded(bool chipLoaded, bool goldLoaded);
    void Refresh();
};

}  // namespace Corvane
