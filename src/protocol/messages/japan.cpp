/*
 * Builds the two coupon requests that carry fields, one with an e-mail address and a point amount,
 * the other with a coupon id.
 */
#include "protocol/messages/japan.h"

#include "protocol/data_field_define.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::JAPAN {

void ZRMMemberValidation::Send(const QString& email, int64_t point) {
    SendData({{Key::ZRM_EMAIL, email}, {Key::ZRM_POINT, point}});
}

void ZRMRubyCouponActivation::Send(int32_t couponID) {
    SendData({{Key::CPN_ID, couponID}});
}

}  // namespace Corvane::JAPAN
