/*
 * Shows either channels or tournaments of one sub type and keeps the rows current. Nothing is
 * drawn before Start; a sub type set earlier is merely remembered. SwitchTo is the one place that
 * changes lists: it sets the sub type and the list flag, shows or hides the filter bar, fills the
 * rows and returns to the top. Registry, gold and ticket events then refresh the rows in place. At
 * the end of the schedule a routine asks the server for more, and the refresh that follows scrolls
 * to the last row.
 */
#include "screens/lobby/channels/channel_list_adapter.h"

#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/popups.h"
#include "data/texts/money_text.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/popups.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "screens/lobby/home_lobby.h"
#include "screens/tournament/list/tournament_item.h"
#include "screens/tournament/list/tournament_list_adapter.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertChipToString;
using DataPool::ChannelInfo;
using DataPool::ChannelPtr;
using DataPool::MyInfo;

constexpr double kPollSeconds = 3;

QVariantMap RowOf(const ChannelPtr& record) {
    // A cast to a reference throws std::bad_cast for a record of another kind, so the lists read
    // here must hold Hold'em channels.
    const auto& channel = dynamic_cast<const DataPool::HoldemChannel&>(*record);
    const MyInfo& me = MyInfo::Instance();
    const bool isSitGo = channel.SubType == NetCommon::HOLDEM_SUB_TYPE::sitGo;
    // A sit and go that the player already sits in cannot be joined again; other channels depend
    // on the gold alone, and gold equal to the buy-in is enough.
    const bool isPlayingIt = isSitGo && me.IsInGame() && HoldemTableManager::Instance().IsContainsCID(channel.CID);
    return {
        {"grade", ToNumber(ChannelInfo::GetChannelGrade(channel))},
        {"joinable", me.Gold() >= channel.Buyin && !isPlayingIt},
        {"seatMax", QString::number(channel.SeatMax)},
        {"userCount", QString::number(channel.UserCount)},
        {"buyin", ConvertChipToString(channel.Buyin)},
        {"isSitGo", isSitGo},
        {"stakeORprize", isSitGo ? ConvertChipToString(channel.TotalPrize())
                                 : Format("{0}/{1}", ConvertChipToString(channel.SB), ConvertChipToString(channel.BB))},
    };
}

}  // namespace

void ChannelListAdapter::Awake() {
    const auto follow = [this] { Guarded([this] { SetSubType(static_cast<SubType>(popupSubType())); }); };
    connect(this, &ChannelListAdapter::popupSubTypeChanged, this, follow);
    // A value bound before this point has raised its signal already, so it is applied by hand. 0
    // means no choice and is left to Start.
    if (popupSubType != 0) follow();
    const auto watchFilters = [this] {
        if (TournamentListViewOption* filters = tlvo()) {
            // The watcher runs on every change of tlvo and once directly; the unique connection
            // keeps one filter bar from being logged twice.
            connect(filters, &TournamentListViewOption::isOnChanged, this, &ChannelListAdapter::LogFiltersShown,
                    Qt::UniqueConnection);
        }
    };
    connect(this, &ChannelListAdapter::tlvoChanged, this, watchFilters);
    watchFilters();
}

void ChannelListAdapter::LogFiltersShown() const {
    // The bar is certain to exist here, because this is connected to the bar's own signal.
    const TournamentListViewOption& filters = *tlvo();
    const auto* rows = findChild<QQuickItem*>("tournaments");
    Debug::LogFormat("ChannelListAdapter OnTournamentListViewOptionActive {0} {1} {2} {3}", filters.isOn(),
                     filters.height(), rows ? rows->y() : 0, rows ? rows->height() : 0);
}

void ChannelListAdapter::OnEnable() {
    // Forgets a fetch from before the list was hidden, so a later refresh does not jump to the end
    // because of it.
    getTournametList_ = false;
    ChannelInfo& registry = ChannelInfo::Instance();
    const auto follow = [this](auto& event) { event.AddWhileEnabled(this, &ChannelListAdapter::OnUpdateChannelState); };
    follow(registry.onUpdateChannelState);
    follow(MyInfo::Instance().OnGoldUpdated);
    follow(DataPool::MyItemInfo::Instance().OnUpdateTicketItemList);
    if (HomeLobby* home = HomeLobby::Instance()) follow(home->OnRefreshChannelList);
    registry.OnTournamentMyInfoUpdated.AddWhileEnabled(this, &ChannelListAdapter::OnTournamentMyInfoUpdated);
    registry.OnRefreshTournamentList.AddWhileEnabled(this, &ChannelListAdapter::OnRefreshTournamentList);
    // The poll is cancelled in OnDisable, so a closed popup sends nothing.
    if (forPopup) InvokeRepeating("RefreshChannelList", kPollSeconds, kPollSeconds, [this] { RefreshChannelList(); });
}

void ChannelListAdapter::Start() {
    Debug::LogFormat("ChannelListAdapter Start IsInitialized: {0} subType: {1}", isInitialized_, subType_);
    isInitialized_ = true;
    // After a sign-in the list may be up before its channels are in, and no change of state fills an empty list.
    SequenceLobby::Instance().Callback().AddCallback("OnGetChannelList", this, &ChannelListAdapter::FillRows);
    // The lobby's list takes the current tab whatever sub type was set before, and does not ask
    // for tournament states here.
    if (!forPopup) return SwitchTo(DataPool::LobbyState::Instance().CurrentTab);
    const SubType onScreen = HoldemDataManager::Instance().SubType;
    // A table whose sub type has no rows here leaves subType_ as it was, which is ring unless
    // something has set it.
    if (popupSubType == 0 && HasRowsFor(onScreen)) subType_ = onScreen;
    UpdateList();
}

void ChannelListAdapter::SetSubType(SubType subType) {
    subType_ = subType;
    // Before Start the sub type is just stored; in a popup, Start then uses it through UpdateList.
    if (isInitialized_) UpdateList();
}

void ChannelListAdapter::UpdateList() {
    Debug::LogFormat("ChannelListAdapter UpdateList {0}", subType_);
    SwitchTo(subType_);
    RefreshChannelList();
}

void ChannelListAdapter::RefreshChannelList() const {
    Debug::LogFormat("ChannelListAdapter RefreshChannelList IsInitialized: {0}", isInitialized_);
    // Plain channels send no request, so the popup's poll costs nothing while they are shown.
    if (isTournamentChannel) GetTournamentStateList::Instance().Send();
}

void ChannelListAdapter::SwitchTo(SubType subType) {
    subType_ = subType;
    // Set before the rows are filled, because FillRows and ShownRows both choose their list by
    // this flag.
    isTournamentChannel = NetCommon::IsTournament(subType);
    // The filter bar has to be bound by now: it is used here and again when the tournaments are
    // filtered.
    tlvo()->Show(subType, isTournamentChannel);
    FillRows();
    ShownRows().ScrollTo(0);
}

DataPool::TournamentChannelList ChannelListAdapter::FilteredTournaments() const {
    const TournamentListViewOption& filters = *tlvo();
    return ChannelInfo::Instance().GetTournamentList(subType_, filters.TabSetID(), filters.isShowRegTournament,
                                                     filters.ViewSettingOption(), filters.TypeOption());
}

void ChannelListAdapter::FillRows() {
    if (isTournamentChannel) {
        SetTournamentRows(tournaments, FilteredTournaments());
    } else {
        const ChannelInfo& registry = ChannelInfo::Instance();
        // A sub type that belongs elsewhere gives an empty list, which clears the rows left from
        // the one before.
        const auto list = HasRowsFor(subType_) ? registry.GetChannelInfoList(subType_) : DataPool::ChannelList();
        channels.SetItems(list, &DataPool::Channel::CID, RowOf);
    }
    Debug::LogFormat("ChannelListAdapter SetItems {0}", ShownRows().Count());
}

void ChannelListAdapter::MergeRows() {
    // With no tournament rows on screen there is nothing to compare, so a plain fill is enough.
    if (!isTournamentChannel || tournaments.Count() == 0) return FillRows();
    const DataPool::TournamentChannelList list = FilteredTournaments();
    // From the last, so that a tournament listed twice keeps its first place.
    QHash<QString, int> places;
    // The signed size makes the loop start at -1 for an empty list and not run at all.
    for (auto place = std::ssize(list) - 1; place >= 0; --place)
        places.insert(QString::number(list[place]->MTTID), static_cast<int>(place));

    // The model drops the rows that have gone from the last to the first, and keeps the others in their order.
    const QStringList& shown = tournaments.Keys();
    QStringList kept;
    // This pass changes no rows. It collects the keys that survive and logs the ones that go; the
    // model itself is updated by SetTournamentRows at the end.
    for (auto i = shown.size() - 1; i >= 0; --i) {
        if (places.contains(shown[i])) {
            kept.prepend(shown[i]);
        } else {
            Debug::LogWarningFormat("ChannelListAdapter OnUpdateChannelState Remove key: {0} i: {1}", shown[i], i);
        }
    }
    Debug::LogFormat("ChannelListAdapter after remove Data.Count: {0} touanmentList.Count: {1}", kept.size(),
                     list.size());
    for (int i = 0; i < kept.size(); ++i) {
        // Compares each kept row's position with its place in the new list. Rows 7, 9 against a
        // list 5, 7, 9 count as moved, since 7 now stands at 1 instead of 0. One message is
        // enough, so the loop stops at the first.
        if (places.value(kept[i]) == i) continue;
        Debug::LogWarning("ChannelListAdapter OnUpdateChannelState changeIndex");
        break;
    }
    SetTournamentRows(tournaments, list);
}

void ChannelListAdapter::OnUpdateChannelState() {
    // Events can arrive between OnEnable and Start; they are dropped because Start fills the rows
    // anyway.
    if (!isInitialized_) return;
    if (forPopup) {
        Debug::LogFormat("ChannelListAdapter OnUpdateChannelStateForPopup update: {0} subType: {1} Data.Count: {2}",
                         true, subType_, ShownRows().Count());
        return MergeRows();
    }

    const SubType tab = DataPool::LobbyState::Instance().CurrentTab;
    Debug::LogFormat("ChannelListAdapter OnUpdateChannelState HomeLobby.CurrentTab: {0}", tab);
    // On a tab that this list does not serve, the old rows stay untouched until a served tab comes
    // back.
    if (!HasRowsFor(tab)) return;
    if (tab != subType_) {
        Debug::LogFormat("ChannelListAdapter OnUpdateChannelState SetItem HomeLobby.CurrentTab: {0}", tab);
        // A new tab starts at the top; an update of the same tab goes through MergeRows and keeps
        // the scroll position.
        return SwitchTo(tab);
    }
    if (ShownRows().Count() > 0) MergeRows();
}

void ChannelListAdapter::OnRefreshTournamentList(const std::optional<DataPool::TournamentChannelList>& items) {
    if (!isTournamentChannel) return;
    // Given items are shown as they are. Without them the list is filtered again from the registry
    // and the scroll position stays.
    if (items) {
        SetTournamentRows(tournaments, *items);
        tournaments.ScrollTo(0);
    } else {
        FillRows();
    }
    // Reading the flag also clears it, so one fetch causes one jump to the end. This comes last
    // and overrides the scroll to the top above.
    if (std::exchange(getTournametList_, false)) tournaments.ScrollTo(tournaments.Count() - 1);
}

void ChannelListAdapter::OnTournamentMyInfoUpdated(bool isReg) {
    if (!isTournamentChannel) return;
    FillRows();
    // The new registration has moved to the top.
    if (isReg) tournaments.ScrollTo(0);
}

void ChannelListAdapter::GetTournametList() {
    if (!isTournamentChannel) return;
    const bool isRunningOut = ChannelInfo::Instance().RefreshTournamentList();
    Debug::LogFormat("ChannelListAdapter RefreshTournamentList : {0}", isRunningOut);
    // The registry's own refresh comes first; the server is asked only if that reports the
    // schedule running out.
    if (isRunningOut) StartRoutine(FetchMoreTournaments());
}

Routine ChannelListAdapter::FetchMoreTournaments() {
    CommonUtil::ShowLoading();
    co_await Seconds(0.5);
    // Set after the wait, right before the request, so that a refresh during the half second does
    // not use up the flag.
    getTournametList_ = true;
    TOURNAMENT::TournamentList::Instance().Send(subType_);
}

void ChannelListAdapter::OnClickChannel(uint cid) const {
    const MyInfo& me = MyInfo::Instance();
    // A blocked player is shown until when the block lasts, and no join request is sent.
    if (me.IsBlcok()) return CommonUtil::ShowPopupLimitNotice(me.BlockEndTime());
    CommonUtil::ShowLoading();
    LOBBY::JoinChannel::Instance().Send(cid);
}

void ChannelListAdapter::OnClickTournament(uint mttID) const {
    TournamentItem::ShowDetail(mttID);
}

}  // namespace Corvane
