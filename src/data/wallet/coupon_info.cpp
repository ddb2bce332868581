#include "data/wallet/coupon_info.h"

#include "data/fields.h"

namespace Corvane::DataPool {

void CouponInfo::SetCouponList(const Json& list) {
    coupons_.clear();
    for (const Json& entry : list) {
        const Fields fields(entry);
        Coupon coupon;
        fields.Read("jp_email", coupon.Email);
        fields.Read("kelvary_id", coupon.KelvaryID);
        fields.Read("jp_point", coupon.Point);
        fields.Read("createdAt", coupon.CreateDate);
        fields.Read("cpn_code", coupon.CouponCode);
        coupons_.push_back(coupon);
    }
    OnUpdateCouponList.Raise(CouponListDesc());
}

std::vector<CouponInfo::Coupon> CouponInfo::CouponListDesc() const {
    std::vector<Coupon> coupons = coupons_;
    std::ranges::stable_sort(coupons, std::greater(), &Coupon::CreateDate);
    return coupons;
}

}  // namespace Corvane::DataPool
