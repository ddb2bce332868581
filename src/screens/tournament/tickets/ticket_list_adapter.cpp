/*
 * Mirrors the player's unused tickets as rows, rebuilding them each time the list is enabled and
 * whenever the ticket inventory changes.
 */
#include "screens/tournament/tickets/ticket_list_adapter.h"

#include "data/catalog/product_manager.h"
#include "data/player/my_item_info.h"
#include "foundation/popups.h"

namespace Corvane {

using DataPool::MyItemInfo;

void TicketListAdapter::OnEnable() {
    MyItemInfo::Instance().OnUpdateTicketItemList.AddWhileEnabled(this, &TicketListAdapter::OnUpdateTicketItemList);
    OnUpdateTicketItemList();
}

void TicketListAdapter::OnUpdateTicketItemList() {
    QList<QVariantMap> stacks;
    for (const auto& [ticket, count] : MyItemInfo::Instance().UnusedTicketList()) {
        stacks.append({{"itemID", ticket.ItemID},
                       {"title", ProductManager::Instance().GetTicketName(ticket.ItemID, count)},
                       {"isTimed", ticket.PeriodSec > 0},
                       {"expireTime", ToUtc(ticket.ExpireTime)}});
    }
    rows.SetRows(stacks);
}

// Only the item ID goes on, so two rows of one kind with different expiries open the same list.
void TicketListAdapter::OnClickTicket(int itemID) {
    CommonUtil::ShowPopupWith("PopupEntranceAvailable", {{"ticketItemID", itemID}});
}

}  // namespace Corvane
