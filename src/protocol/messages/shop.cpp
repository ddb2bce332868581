/*
 * Turns the arguments of each shop and safe request into named data fields and hands them to
 * SendData. BillingStart and BuyAction also add fields from the current context, the sender's
 * market and the table, so their callers don't pass these. Safe amounts go out as the texts they
 * came in as, while DebugBilling and MoveGoldSafe convert a text id to an integer first.
 */
#include "protocol/messages/shop.h"

#include "foundation/convert.h"
#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::SHOP {

using CommonUtil::ConvertTo;

void BillingStart::Send(uint32_t shopID) {
    SendData({{Key::SHOP_ID, shopID}, {Key::MARKET, CurrentSender().marketType}});
}

void BuyAction::Send(bool isTicket, NetCommon::PROPERTY_TYPE actionID, const QString& toUser) {
    SendData(
        {{Key::TID, CurrentTableId()}, {Key::IS_TICKET, isTicket}, {Key::ACTION_ID, actionID}, {Key::TO_USER, toUser}});
}

void BuyBilling::Send(const QString& paymentID, const QString& authToken, const QString& receipt) {
    SendData({{Key::PAYMENTID, paymentID}, {Key::AUTH_TOKEN, authToken}, {Key::RECEIPT, receipt}});
}

void BuyShop::Send(uint16_t shopID) {
    SendData({{Key::SHOP_ID, shopID}});
}

// The id arrives as text but leaves as a number, so "12" is sent as 12. The market is fixed to
// google here, whereas BillingStart takes it from the current sender.
void DebugBilling::Send(const QString& shopID) {
    SendData({{Key::SHOP_ID, ConvertTo<uint32_t>(shopID)}, {Key::MARKET, NetCommon::MARKET_TYPE::google}});
}

void MoveChipSafe::Send(const QString& userkey, const QString& chip) {
    SendData({{Key::USERKEY, userkey}, {Key::CHIP, chip}});
}

// The target key is converted to a 64-bit integer, unlike the key in MoveChipSafe, which stays a
// text. The amount is not converted.
void MoveGoldSafe::Send(const QString& targetKey, const QString& gold) {
    SendData({{Key::TARGETKEY, ConvertTo<int64_t>(targetKey)}, {Key::GOLD, gold}});
}

void PushChipSafe::Send(const QString& chip) {
    SendData({{Key::CHIP, chip}});
}

void PushGoldSafe::Send(const QString& gold) {
    SendData({{Key::GOLD, gold}});
}

void RefillFreeMoney::Send(NetCommon::PROPERTY_TYPE pid) {
    SendData({{Key::PID, pid}});
}

void TakeChipSafe::Send(const QString& chip) {
    SendData({{Key::CHIP, chip}});
}

void TakeGoldSafe::Send(const QString& gold) {
    SendData({{Key::GOLD, gold}});
}

}  // namespace Corvane::SHOP
