/*
 * Keeps the entrance popup's rows in step with the registry. Start subscribes and fills the list;
 * each event then runs Refresh, which prunes data_ and passes it to SetTournamentRows. Rows carry
 * only tournament IDs as keys.
 */
#include "screens/tournament/list/tournament_list_adapter.h"

#include "data/channels/channel_info.h"
#include "foundation/popups.h"
#include "screens/tournament/list/tournament_item.h"

namespace Corvane {

using DataPool::ChannelInfo;
using DataPool::TournamentPtr;

void SetTournamentRows(KeyedListModel& model, const DataPool::TournamentChannelList& tournaments) {
    QStringList keys;
    // Order is part of the comparison: 7, 9 against 9, 7 resets the rows, while an identical list
    // leaves the model untouched.
    for (const TournamentPtr& tournament : tournaments) keys.append(QString::number(tournament->MTTID));
    // The cards follow the registry by themselves.
    if (keys != model.Keys()) model.SetRows(keys, [](int) { return QVariantMap(); });
}

void TournamentListAdapter::Start() {
    ChannelInfo::Instance().onUpdateChannelState.Add(this, &TournamentListAdapter::Refresh);
    ChannelInfo::Instance().OnTournamentMyInfoUpdated.Add(this, &TournamentListAdapter::Refresh);
    Refresh();
}

void TournamentListAdapter::Refresh() {
    const ChannelInfo& registry = ChannelInfo::Instance();
    const auto source = type == GetDataType::Ticket
                            ? registry.GetEntranceAvailableTournamentList(ticketItemID)
                            : registry.GetMultiGroupList(type == GetDataType::TargetEvent, mttID);
    // If 5, 6, 7 are shown and the source now holds 6, 7, 8, then 5 goes and 8 stays out. Only an
    // empty list takes the source whole.
    if (data_.empty()) data_ = source;
    std::erase_if(data_, [&](const TournamentPtr& shown) {
        const bool isGone = std::ranges::none_of(source, [&](const auto& it) { return it->MTTID == shown->MTTID; });
        if (isGone) Debug::LogFormat("OnUpdateChannelState Remove {0}", shown->MTTID);
        return isGone;
    });
    SetTournamentRows(rows, data_);
}

void TournamentListAdapter::OnClickTournament(uint id) {
    // A list opened for a ticket stays open beneath the detail popup.
    if (type != GetDataType::Ticket) CommonUtil::HidePopup("PopupEntranceAvailable");
    TournamentItem::ShowDetail(id);
}

}  // namespace Corvane
