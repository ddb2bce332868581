#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/event.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

/// The partner coupons that the player has bought with rubies.
class CouponInfo : public VantorSingleton<CouponInfo> {
public:
    struct Coupon {
        QString Email;
        QString KelvaryID;
        uint64_t Point;
        DateTime CreateDate;
        QString CouponCode;
    };

    /// For a logout; raises nothing.
    void Clear() { coupons_.clear(); }
    void SetCouponList(const Json& list);

    /// The newest first.
    std::vector<Coupon> CouponListDesc() const;

    Event<std::vector<Coupon>> OnUpdateCouponList;

private:
    std::vector<Coupon> coupons_;
};

}  // namespace Corvane::DataPool
