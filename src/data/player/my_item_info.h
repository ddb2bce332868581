#pragma once

#include <map>
#include <vector>

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// What the player owns besides money: items that expire, tournament tickets and counters of consumables. Expiry goes
/// by the server's clock.
class MyItemInfo : public VantorSingleton<MyItemInfo> {
public:
    /// An inventory item, or a ticket.
    struct MyItem {
        explicit MyItem(const Json& entry);
        bool IsUnused() const { return State <= 0; }
        QString ToString() const;

        int64_t TicketID;
        int32_t ItemID;
        int32_t ItemType;
        int64_t Amount;
        DateTime StartTime;
        DateTime ExpireTime;
        /// Above 0 for a timed ticket.
        int32_t PeriodSec;
        bool IsDel;
        int32_t State;
    };
    /// A ticket and how many like it are held.
    using TicketStacks = std::vector<std::pair<MyItem, int32_t>>;

    /// For a logout; raises nothing.
    void Clear();

    /// Takes the counters of the user-info reply; one that it does not name stays, except the free actions.
    void Set(bool isCreateNick, const Json& propertyMap);
    /// Sets the counter of that kind; money and unknown kinds are ignored.
    void SetProperty(NetCommon::PROPERTY_TYPE pid, const Json& amount);

    void SetMyItemList(const Json& data);
    void UpdateMyItem(const Json& arr);
    /// Keeps the unexpired tickets, the first to expire first.
    void SetMyTicketItemList(const Json& data);
    void UpdateTicketItem(const Json& arr);

    /// The card design in use: the chosen one while it is owned and has not expired, else Red.
    CommonDefine::CardItemID CurrentCardItemID();
    void SetCurrentCardItemID(CommonDefine::CardItemID id) { currentCardItemID_ = id; }

    int32_t UnusedTicketCount() const;
    /// Timed tickets first, then by expiry; tickets of one item that expire together make one stack.
    TicketStacks UnusedTicketList() const;
    /// The ticket to spend for that item, or 0.
    int64_t GetTicketID(int32_t itemID) const;
    bool IsTicketOwned(int32_t itemID) const;
    int32_t GetTicketCount(int32_t itemID) const;
    /// 0 for a ticket that is not held.
    int32_t GetTicketItemID(int32_t ticketID) const;

    // These take any enumeration whose values are item ids.
    bool IOwned(auto id) const { return FindItem(static_cast<int32_t>(id)); }
    /// Yesterday for an item that is not owned.
    DateTime GetExpireTime(auto id) const { return ExpireTimeOf(static_cast<int32_t>(id)); }
    bool IsExpired(auto id) const { return HasPassed(GetExpireTime(id)); }

    bool IsCreateNick = false;
    int32_t FreeNickTicket = 0;
    int32_t TicketMegaWheel = 0;
    int32_t TicketFreeWheel = 0;
    uint16_t ChipFreeRefillCount = 0;
    uint16_t GoldFreeRefillCount = 0;
    std::map<NetCommon::PROPERTY_TYPE, int32_t> FreeActionTicket;
    std::vector<MyItem> ItemList;
    std::vector<MyItem> TicketItemList;

    Event<TicketStacks> OnUpdateTicketItemList;

private:
    static bool HasPassed(DateTime time);
    const MyItem* FindItem(int32_t itemID) const;
    DateTime ExpireTimeOf(int32_t itemID) const;

    CommonDefine::CardItemID currentCardItemID_ = CommonDefine::CardItemID::Red;
    bool hasItemList_ = false;
};

}  // namespace Corvane::DataPool
