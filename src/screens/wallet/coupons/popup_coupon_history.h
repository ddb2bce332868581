#pragma once

#include "data/wallet/coupon_info.h"
#include "engine/popup.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The coupons bought so far. A code can be copied for a week.
class PopupCouponHistory : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(coupons)

public:
    Q_INVOKABLE void OnClickCopy(const QString& couponCode) const;

private:
    void Start() override;
    void ShowCoupons(const std::vector<DataPool::CouponInfo::Coupon>& list);
};

}  // namespace Corvane
