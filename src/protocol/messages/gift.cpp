/*
 * Builds the bodies of the gift, coupon and transfer requests from the caller's arguments.
 */
#include "protocol/messages/gift.h"

#include "protocol/data_field_define.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::GIFT {

void CheckTransferMoney::Send(uint16_t checkType, const QString& checkData) {
    SendData({{Key::CHECK_TYPE, checkType}, {Key::CHECK_DATA, checkData}});
}

void CouponReg::Send(const QString& couponUID) {
    SendData({{Key::COUPON_UID, couponUID}});
}

void DelGift::Send(uint32_t ugid) {
    SendData({{Key::UGID, ugid}});
}

// Has the same body as GainGift and DelGift; only the message type says what becomes of the gift.
void GainAndSendGift::Send(uint32_t ugid) {
    SendData({{Key::UGID, ugid}});
}

void GainGift::Send(uint32_t ugid) {
    SendData({{Key::UGID, ugid}});
}

void TransferMoney::Send(const QString& userkey, int64_t amount) {
    // The property is fixed to gold, so the caller chooses only the recipient and the amount. The
    // user key stays text here.
    SendData({{Key::USERKEY, userkey}, {Key::PID, NetCommon::PROPERTY_TYPE::gold}, {Key::AMOUNT, amount}});
}

}  // namespace Corvane::GIFT
