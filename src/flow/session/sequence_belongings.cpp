/*
 * Copies what the server says about settings, items, tickets and money into the data pool.
 * ListenForBelongings, called from Sequence's Awake, ties each message to its handler. Replies
 * pass through Carried, which turns a refusal or a missing key into null, so that the held data
 * stays as it is. Pushes are read straight from data.arr, which must be there.
 */
#include "data/fields.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/settings/game_setting_info.h"
#include "flow/session/sequence.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using DataPool::MyItemInfo;

constexpr int32_t kCardBackSlot = 1;

/// Null for a refusal, and for a reply without that key.
const Json& Carried(const Json& reply, std::string_view key) {
    // Static, because a reference to it is returned; a local would be gone by then.
    static const Json nothing;
    return reply.contains("err") ? nothing : Optional(Optional(reply, "data"), key);
}

}  // namespace

void Sequence::ListenForBelongings() {
    USER::SettingGet::Instance().AddRecvListener(this, &Sequence::OnSettingGet);
    USER::ItemList::Instance().AddRecvListener(this, &Sequence::OnItemList);
    USER::TicketItemList::Instance().AddRecvListener(this, &Sequence::OnTicketItemList);
    USER::PutOnGet::Instance().AddRecvListener(this, &Sequence::OnPutOnGet);
    SHOP::NotiUpdateProperty::Instance().AddRecvListener(this, &Sequence::OnNotiUpdateProperty);
    SHOP::NotiUpdateItem::Instance().AddRecvListener(this, &Sequence::OnNotiUpdateItem);
    SHOP::NotiUpdateTicketItem::Instance().AddRecvListener(this, &Sequence::OnNotiUpdateTicketItem);
}

void Sequence::OnSettingGet(const Json& reply) {
    Debug::Log("OnSettingGet");
    if (const Json& info = Carried(reply, "info"); !info.is_null())
        DataPool::GameSettingInfo::Instance().SettingSet(info);
}

void Sequence::OnItemList(const Json& reply) {
    Debug::Log("OnItemList");
    if (const Json& list = Carried(reply, "list"); !list.is_null()) MyItemInfo::Instance().SetMyItemList(list);
}

void Sequence::OnTicketItemList(const Json& reply) {
    Debug::Log("OnTicketItemList");
    if (const Json& list = Carried(reply, "list"); !list.is_null()) MyItemInfo::Instance().SetMyTicketItemList(list);
}

void Sequence::OnPutOnGet(const Json& reply) {
    Debug::Log("OnPutOnGet");
    // After a refusal there are no entries to visit. Of two entries with types 2 and 1, only the
    // second sets the card back; were there several of type 1, the last would win.
    for (const Json& entry : Carried(reply, "list")) {
        const Fields worn(entry);
        if (worn.Get<int32_t>("type") != kCardBackSlot) continue;
        MyItemInfo::Instance().SetCurrentCardItemID(worn.Get<CommonDefine::CardItemID>("itemId"));
    }
}

void Sequence::OnNotiUpdateProperty(const Json& push) {
    using NetCommon::PROPERTY_TYPE;
    Debug::Log("OnNotiUpdateProperty");
    for (const Json& entry : push.at("data").at("arr")) {
        const Fields change(entry);
        // Gold and ruby are read as 64-bit, since an amount such as 5,000,000,000 does not fit in
        // 32 bits. Other properties go on with their amount unconverted, together with the pid
        // that tells them apart.
        switch (const auto pid = change.Get<PROPERTY_TYPE>("pid")) {
            case PROPERTY_TYPE::gold: DataPool::MyInfo::Instance().SetGold(change.Get<int64_t>("amount")); break;
            case PROPERTY_TYPE::rubby: DataPool::MyInfo::Instance().SetRuby(change.Get<int64_t>("amount")); break;
            default: MyItemInfo::Instance().SetProperty(pid, change.Raw("amount")); break;
        }
    }
}

void Sequence::OnNotiUpdateItem(const Json& push) {
    Debug::Log("OnNotiUpdateItem");
    MyItemInfo::Instance().UpdateMyItem(push.at("data").at("arr"));
}

void Sequence::OnNotiUpdateTicketItem(const Json& push) {
    Debug::Log("OnNotiUpdateTicketItem");
    MyItemInfo::Instance().UpdateTicketItem(push.at("data").at("arr"));
}

}  // namespace Corvane
