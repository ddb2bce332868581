/*
 * Lists the coupons already bought and lets their codes be copied until a deadline seven days
 * after creation. Rows are built when the pool reports a list, and timers redraw them as deadlines
 * pass, because whether a code can be copied is worked out only when a row is built.
 */
#include "screens/wallet/coupons/popup_coupon_history.h"

#include "data/server_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/desktop.h"
#include "screens/wallet/typed_amount.h"

namespace Corvane {
namespace {

using Coupon = DataPool::CouponInfo::Coupon;

constexpr int kCopiedTerm = 187;
constexpr char kExpire[] = "Expire";

DateTime CopyDeadline(const Coupon& coupon) {
    return coupon.CreateDate + std::chrono::days(7);
}

// Measured against ServerInfo's server time. Zero or less means that the deadline has passed.
TimeSpan TimeLeft(const Coupon& coupon) {
    return CopyDeadline(coupon) - DataPool::ServerInfo::Instance().ServerTimeNow();
}

QVariantMap RowOf(const Coupon& coupon) {
    return {{"couponAmount", TypedAmount::Grouped(static_cast<int64_t>(coupon.Point))},
            {"createDate", ToLocal(coupon.CreateDate).toString("yyyy.MM.dd HH:mm:ss")},
            {"email", coupon.Email},
            {"deadline", ToUtc(CopyDeadline(coupon))},
            {"canCopy", TimeLeft(coupon) > TimeSpan::zero()}};
}

}  // namespace

void PopupCouponHistory::Start() {
    DataPool::CouponInfo& pool = DataPool::CouponInfo::Instance();
    pool.OnUpdateCouponList.Add(this, &PopupCouponHistory::ShowCoupons);
    ShowCoupons(pool.CouponListDesc());
}

void PopupCouponHistory::ShowCoupons(const std::vector<Coupon>& list) {
    coupons.SetItems(list, &Coupon::CouponCode, RowOf);
    // Timers of the former list go first, or they would add up with each update. Coupons already
    // expired get none.
    CancelInvoke(kExpire);
    for (const Coupon& coupon : list) {
        const TimeSpan left = TimeLeft(coupon);
        if (left > TimeSpan::zero()) Invoke(kExpire, ToSeconds(left), [this] { coupons.Redraw(); });
    }
}

void PopupCouponHistory::OnClickCopy(const QString& couponCode) const {
    CommonUtil::ShowToast(CommonUtil::GetTranslationOutGame(kCopiedTerm));
    Desktop::CopyToClipboard(couponCode);
}

}  // namespace Corvane
