/*
 * Ties each shop and safe message to its codes through its base class. A ServerPush names a server
 * code alone, while PlainRequest and VantorProtocol name a client code and the server code of the
 * answer. The PlainRequest types here add no Send of their own, and the VantorProtocol types
 * declare one whose parameters become the request's fields in shop.cpp. Passing the type itself as
 * the first template argument gives each message a base class of its own.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// Purchases, the safes and the pushes that change what the player owns. Safe amounts are texts of plain digits.
namespace Corvane::SHOP {

// These have no client code: the server sends them unasked.
struct NotiUpdateItem : ServerPush<NotiUpdateItem, STOC::S_NOTI_UPDATE_ITEM> {};
struct NotiUpdateProperty : ServerPush<NotiUpdateProperty, STOC::S_NOTI_UPDATE_PROPERTY> {};
struct NotiUpdateTicketItem : ServerPush<NotiUpdateTicketItem, STOC::S_NOTI_UPDATE_TICKET_ITEM> {};

struct GetChipSafe : PlainRequest<GetChipSafe, CTOS::C_GET_CHIP_SAFE, STOC::S_GET_CHIP_SAFE> {};
struct GetGoldSafe : PlainRequest<GetGoldSafe, CTOS::C_GET_GOLD_SAFE, STOC::S_GET_GOLD_SAFE> {};
struct GetUserGoldRakeback
    : PlainRequest<GetUserGoldRakeback, CTOS::C_GET_USER_GOLD_RAKEBACK, STOC::S_GET_USER_GOLD_RAKEBACK> {};
struct TakeUserGoldRakeback
    : PlainRequest<TakeUserGoldRakeback, CTOS::C_TAKE_USER_GOLD_RAKEBACK, STOC::S_TAKE_USER_GOLD_RAKEBACK> {};
struct UserInAppLimitMonth
    : PlainRequest<UserInAppLimitMonth, CTOS::C_USER_INAPP_LIMIT_MONTH, STOC::S_USER_INAPP_LIMIT_MONTH> {};

struct BillingStart : VantorProtocol<BillingStart, CTOS::C_BILLING_START, STOC::S_BILLING_START> {
    void Send(uint32_t shopID);
};

struct BuyAction : VantorProtocol<BuyAction, CTOS::C_BUY_ACTION, STOC::S_BUY_ACTION> {
    void Send(bool isTicket, NetCommon::PROPERTY_TYPE actionID, const QString& toUser);
};

struct BuyBilling : VantorProtocol<BuyBilling, CTOS::C_BUY_BILLING, STOC::S_BUY_BILLING> {
    void Send(const QString& paymentID, const QString& authToken, const QString& receipt);
};

// The id is 16 bits wide, where BillingStart takes 32. It must not exceed 65535, or the implicit
// conversion at the call wraps it: 65537 would become 1.
struct BuyShop : VantorProtocol<BuyShop, CTOS::C_BUY_SHOP, STOC::S_BUY_SHOP> {
    void Send(uint16_t shopID);
};

struct DebugBilling : VantorProtocol<DebugBilling, CTOS::C_DEBUG_BILLING, STOC::S_DEBUG_BILLING> {
    void Send(const QString& shopID);
};

// The receiver's key goes out as text here and as an integer in MoveGoldSafe, so the two moves
// can't share one data object.
struct MoveChipSafe : VantorProtocol<MoveChipSafe, CTOS::C_MOVE_CHIP_SAFE, STOC::S_MOVE_CHIP_SAFE> {
    void Send(const QString& userkey, const QString& chip);
};

struct MoveGoldSafe : VantorProtocol<MoveGoldSafe, CTOS::C_MOVE_GOLD_SAFE, STOC::S_MOVE_GOLD_SAFE> {
    void Send(const QString& targetKey, const QString& gold);
};

struct PushChipSafe : VantorProtocol<PushChipSafe, CTOS::C_PUSH_CHIP_SAFE, STOC::S_PUSH_CHIP_SAFE> {
    void Send(const QString& chip);
};

struct PushGoldSafe : VantorProtocol<PushGoldSafe, CTOS::C_PUSH_GOLD_SAFE, STOC::S_PUSH_GOLD_SAFE> {
    void Send(const QString& gold);
};

struct RefillFreeMoney : VantorProtocol<RefillFreeMoney, CTOS::C_REFILL_FREE_MONEY, STOC::S_REFILL_FREE_MONEY> {
    void Send(NetCommon::PROPERTY_TYPE pid);
};

struct TakeChipSafe : VantorProtocol<TakeChipSafe, CTOS::C_TAKE_CHIP_SAFE, STOC::S_TAKE_CHIP_SAFE> {
    void Send(const QString& chip);
};

struct TakeGoldSafe : VantorProtocol<TakeGoldSafe, CTOS::C_TAKE_GOLD_SAFE, STOC::S_TAKE_GOLD_SAFE> {
    void Send(const QString& gold);
};

}  // namespace Corvane::SHOP
