/*
 * Declares the three messages of the coupon exchange, each tied to its request and reply codes.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// The partner's coupon exchange.
namespace Corvane::JAPAN {

// The history request takes no arguments, so it declares no Send of its own.
struct ZRMRubyCouponHistList
    : PlainRequest<ZRMRubyCouponHistList, CTOS::C_ZRM_RUBBY_COUPON_HIST_LIST, STOC::S_ZRM_RUBBY_COUPON_HIST_LIST> {};

struct ZRMMemberValidation
    : VantorProtocol<ZRMMemberValidation, CTOS::C_ZRM_MEMBER_VALIDATION, STOC::S_ZRM_MEMBER_VALIDATION> {
    void Send(const QString& email, int64_t point);
};

// Names the coupon by a number, not by a text code as GIFT::CouponReg does.
struct ZRMRubyCouponActivation : VantorProtocol<ZRMRubyCouponActivation, CTOS::C_ZRM_RUBBY_COUPON_ACTIVATION,
                                                STOC::S_ZRM_RUBBY_COUPON_ACTIVATION> {
    void Send(int32_t couponID);
};

}  // namespace Corvane::JAPAN
