/*
 * Declares the gift messages, each pairing a request code with its reply code. A single gift is
 * named by its `ugid`, while the bulk request and the list take no arguments.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// The gift box, coupon codes and gold transfers.
namespace Corvane::GIFT {

// Needs no `ugid`, unlike GainAndSendGift, which handles one gift.
struct GainAndSendGiftAll
    : PlainRequest<GainAndSendGiftAll, CTOS::C_GAIN_N_SEND_GIFT_ALL, STOC::S_GAIN_N_SEND_GIFT_ALL> {};
struct GiftList : PlainRequest<GiftList, CTOS::C_GIFT_LIST, STOC::S_GIFT_LIST> {};

struct CheckTransferMoney
    : VantorProtocol<CheckTransferMoney, CTOS::C_CHECK_TRANSFER_MONEY, STOC::S_CHECK_TRANSFER_MONEY> {
    /// Looks the recipient up: type 1 by e-mail address, 2 by nickname.
    void Send(uint16_t checkType, const QString& checkData);
};

// The code is passed on as the text given, without any conversion.
struct CouponReg : VantorProtocol<CouponReg, CTOS::C_COUPON_REG, STOC::S_COUPON_REG> {
    void Send(const QString& couponUID);
};

struct DelGift : VantorProtocol<DelGift, CTOS::C_DEL_GIFT, STOC::S_DEL_GIFT> {
    void Send(uint32_t ugid);
};

struct GainAndSendGift : VantorProtocol<GainAndSendGift, CTOS::C_GAIN_N_SEND_GIFT, STOC::S_GAIN_N_SEND_GIFT> {
    void Send(uint32_t ugid);
};

struct GainGift : VantorProtocol<GainGift, CTOS::C_GAIN_GIFT, STOC::S_GAIN_GIFT> {
    void Send(uint32_t ugid);
};

// Wants the recipient's user key, not the e-mail address or nickname that CheckTransferMoney
// accepts. The amount is a signed 64-bit number.
struct TransferMoney : VantorProtocol<TransferMoney, CTOS::C_TRANSFER_MONEY, STOC::S_TRANSFER_MONEY> {
    void Send(const QString& userkey, int64_t amount);
};

}  // namespace Corvane::GIFT
