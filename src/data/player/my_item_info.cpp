/*
 * Holds the player's counters, items and tickets as the server reports them. A full reply replaces
 * a list, while an update merges by ItemID or TicketID, and both ticket paths raise the event with
 * the stacks that UnusedTicketList builds. Tickets can expire while they sit in the list, so
 * GetTicketID and GetTicketCount compare with server time again.
 */
#include "data/player/my_item_info.h"

#include "data/catalog/in_app_product_info.h"
#include "data/fields.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"

namespace Corvane::DataPool {
namespace {

using CommonDefine::CardItemID;
using CommonUtil::ConvertTo;
using NetCommon::PROPERTY_TYPE;
using MyItem = MyItemInfo::MyItem;

int64_t CatalogWorth(int32_t itemID) {
    const auto* item = InAppProductInfo::Instance().ItemDefines.Find(QString::number(itemID));
    return item ? item->Worth : 0;
}

/// Each entry replaces the first item with the same `id`, or is appended.
void Merge(std::vector<MyItem>& items, const Json& entries, auto MyItem::*id) {
    for (const Json& entry : entries) {
        const MyItem item(entry);
        // The member pointer picks the key, ItemID or TicketID. An entry is matched against those
        // merged before it too, so of two with the same id the later one stays.
        if (const auto held = std::ranges::find(items, item.*id, id); held != items.end()) {
            *held = item;
        } else {
            items.push_back(item);
        }
    }
}

}  // namespace

MyItem::MyItem(const Json& entry) {
    const Fields fields(entry);
    TicketID = fields.GetOr<int64_t>("ticket_id");
    fields.Read("itemId", ItemID);
    fields.Read("itemType", ItemType);
    // ItemID has to be read by now, since the fallback looks up its worth in the catalogue; an
    // item unknown there gets 0.
    Amount = fields.GetOr("amount", CatalogWorth(ItemID));
    fields.Read("startTime", StartTime);
    fields.Read("expireTime", ExpireTime);
    fields.Read("periodSec", PeriodSec);
    fields.Read("isDel", IsDel);
    fields.Read("state", State);
}

QString MyItem::ToString() const {
    return Format("{0} {1} {2} {3}", TicketID, ItemID, CommonUtil::UtcText(ExpireTime), PeriodSec);
}

void MyItemInfo::Clear() {
    IsCreateNick = hasItemList_ = false;
    FreeNickTicket = TicketMegaWheel = TicketFreeWheel = 0;
    ChipFreeRefillCount = GoldFreeRefillCount = 0;
    FreeActionTicket.clear();
    ItemList.clear();
    TicketItemList.clear();
    currentCardItemID_ = CardItemID::Red;
}

void MyItemInfo::Set(bool isCreateNick, const Json& propertyMap) {
    IsCreateNick = isCreateNick;
    // The other counters keep their value when the reply leaves them out; these are emptied.
    FreeActionTicket.clear();
    for (const PROPERTY_TYPE pid : EnumValues<PROPERTY_TYPE>()) {
        if (const auto count = propertyMap.find(std::to_string(ToNumber(pid))); count != propertyMap.end()) {
            SetProperty(pid, *count);
        }
    }
}

void MyItemInfo::SetProperty(PROPERTY_TYPE pid, const Json& amount) {
    using enum PROPERTY_TYPE;
    const auto store = [&]<class Count>(Count& counter) { counter = ConvertTo<Count>(amount); };
    switch (pid) {
        case free_nick_ticket: return store(FreeNickTicket);
        case ticket_mega_wheel: return store(TicketMegaWheel);
        case ticket_free_wheel: return store(TicketFreeWheel);
        case free_refill_chip: return store(ChipFreeRefillCount);
        case free_refill_gold: return store(GoldFreeRefillCount);
        default:
            // Relies on the free-action values lying together in the enum; one placed outside dung
            // to hen would be ignored.
            if (pid >= free_action_dung && pid <= free_action_hen) store(FreeActionTicket[pid]);
    }
}

void MyItemInfo::SetMyItemList(const Json& data) {
    ItemList.clear();
    for (const Json& entry : data) ItemList.emplace_back(entry);
    // Set before the next line, which overwrites an expired design only when the list is known to
    // be here.
    hasItemList_ = true;
    currentCardItemID_ = CurrentCardItemID();
}

void MyItemInfo::UpdateMyItem(const Json& arr) {
    Merge(ItemList, arr, &MyItem::ItemID);
}

void MyItemInfo::SetMyTicketItemList(const Json& data) {
    TicketItemList.clear();
    for (const Json& entry : data) {
        if (const MyItem ticket(entry); !HasPassed(ticket.ExpireTime)) TicketItemList.push_back(ticket);
    }
    // Merge appends without sorting, so this order is not kept by UpdateTicketItem;
    // UnusedTicketList and GetTicketID do their own ordering.
    std::ranges::stable_sort(TicketItemList, {}, &MyItem::ExpireTime);
    OnUpdateTicketItemList.Raise(UnusedTicketList());
}

void MyItemInfo::UpdateTicketItem(const Json& arr) {
    Merge(TicketItemList, arr, &MyItem::TicketID);
    OnUpdateTicketItemList.Raise(UnusedTicketList());
}

CardItemID MyItemInfo::CurrentCardItemID() {
    if (!IsExpired(currentCardItemID_)) return currentCardItemID_;
    // Until the item list has come, a design that seems not to be owned may well be.
    if (hasItemList_) currentCardItemID_ = CardItemID::Red;
    return CardItemID::Red;
}

int32_t MyItemInfo::UnusedTicketCount() const {
    return std::ranges::count_if(TicketItemList, &MyItem::IsUnused);
}

MyItemInfo::TicketStacks MyItemInfo::UnusedTicketList() const {
    std::vector<MyItem> tickets;
    std::ranges::copy_if(TicketItemList, std::back_inserter(tickets), &MyItem::IsUnused);
    std::ranges::stable_sort(tickets, [](const MyItem& a, const MyItem& b) {
        // Tickets with a positive PeriodSec come first, then the earlier expiry, then the larger
        // amount, whose operands are swapped. PeriodSec 60 expiring at 20:00 with amounts 10 and
        // 50 gives 50, 10; a ticket with PeriodSec 0 follows even if it expires at 18:00.
        return std::tuple(a.PeriodSec <= 0, a.ExpireTime, b.Amount) <
               std::tuple(b.PeriodSec <= 0, b.ExpireTime, a.Amount);
    });

    TicketStacks stacks;
    std::map<std::pair<int32_t, DateTime>, size_t> places;
    for (const MyItem& ticket : tickets) {
        // The current size is the index that a new stack is about to get; for a known pair the
        // stored index comes back. Tickets A, B, A give A with 2 and B with 1, and the first
        // ticket met stands for its stack.
        const auto [place, isNew] = places.try_emplace({ticket.ItemID, ticket.ExpireTime}, stacks.size());
        if (isNew) stacks.emplace_back(ticket, 0);
        ++stacks[place->second].second;
    }
    for (const auto& [ticket, count] : stacks)
        Debug::LogFormat("SetMyTicketItemList {0} {1}", ticket.ToString(), count);
    return stacks;
}

int64_t MyItemInfo::GetTicketID(int32_t itemID) const {
    const MyItem* soonest = nullptr;
    for (const MyItem& ticket : TicketItemList) {
        if (ticket.ItemID != itemID || ticket.State != 0 || HasPassed(ticket.ExpireTime)) continue;
        if (!soonest || ticket.ExpireTime < soonest->ExpireTime) soonest = &ticket;
    }
    return soonest ? soonest->TicketID : 0;
}

bool MyItemInfo::IsTicketOwned(int32_t itemID) const {
    Debug::LogFormat("IsTicketOwned {0}", itemID);
    return GetTicketCount(itemID) > 0;
}

int32_t MyItemInfo::GetTicketCount(int32_t itemID) const {
    return std::ranges::count_if(TicketItemList, [&](const MyItem& ticket) {
        return ticket.ItemID == itemID && ticket.IsUnused() && !HasPassed(ticket.ExpireTime);
    });
}

int32_t MyItemInfo::GetTicketItemID(int32_t ticketID) const {
    const auto ticket = std::ranges::find(TicketItemList, ticketID, &MyItem::TicketID);
    return ticket == TicketItemList.end() ? 0 : ticket->ItemID;
}

bool MyItemInfo::HasPassed(DateTime time) {
    // Strict, so a ticket still counts at the very moment it expires.
    return time < ServerInfo::Instance().ServerTimeNow();
}

const MyItem* MyItemInfo::FindItem(int32_t itemID) const {
    const auto item = std::ranges::find(ItemList, itemID, &MyItem::ItemID);
    // Points into ItemList, so it must not be kept across SetMyItemList, UpdateMyItem or Clear.
    return item == ItemList.end() ? nullptr : &*item;
}

DateTime MyItemInfo::ExpireTimeOf(int32_t itemID) const {
    const MyItem* item = FindItem(itemID);
    // An item not held reads as expired a day ago, so HasPassed is true for it.
    return item ? item->ExpireTime : ServerInfo::Instance().ServerTimeNow() - CommonDefine::Day;
}

}  // namespace Corvane::DataPool
