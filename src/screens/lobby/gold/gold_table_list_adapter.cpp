/*
 * Shows the gold tables of the current game and keeps them fresh. While enabled it asks for the
 * list every five seconds, and ShowTables rebuilds the rows from the GoldTableInfo pool when the
 * list, the player's gold or the game changes. A click on a row asks for that table's details, and
 * the reply unfolds the row with its seats. Joining and creating look up the channel in channels_,
 * which ShowTables refills each time.
 */
#include "screens/lobby/gold/gold_table_list_adapter.h"

#include "data/channels/free_ring_channel.h"
#include "data/fields.h"
#include "data/player/my_info.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/common_define.h"
#include "foundation/popups.h"
#include "protocol/messages/user.h"
#include "screens/lobby/gold/gold_buttons.h"
#include "tables/holdem/holdem_table_manager.h"
#include "ui/widgets/road_picture.h"

namespace Corvane {
namespace {

using DataPool::GoldTableInfo;
using DataPool::IGoldTable;
using DataPool::MyInfo;

constexpr double kRefreshSeconds = 5;
constexpr uint16_t kRoadColumns = 29;

/// From 0 to 4; it picks the row's chip and colour.
int FreeRingTier(uint32_t cid) {
    const uint32_t step = FreeRingChannel::StepOf(cid);
    // Channel 10617 is step (10617 - 10601) % 12 + 1 = 5 and so tier 1; the seat count makes no
    // difference. Only the top step, 12, gives tier 4.
    return step <= 3 ? 0 : step <= 7 ? 1 : step <= 9 ? 2 : step <= 11 ? 3 : 4;
}

/// From 1 to 4, one for each pair of channels.
int BaccaratTier(uint32_t cid) {
    // Offsets 0 and 1 from the start give tier 1, and offsets 6 and 7 give tier 4. From offset 8
    // on, the tier is 1 again.
    const uint32_t pair = (cid - CommonDefine::BACCARAT_CHANNEL_START) / 2;
    return pair < 4 ? static_cast<int>(pair) + 1 : 1;
}

QVariantMap CommonRow(const IGoldTable& table, int tier) {
    return {
        {"tier", tier},
        {"stakes", table.SB + '/' + table.BB},
        {"players", Format("{0}/{1}", table.SeatCur, table.SeatMax)},
    };
}

QVariantMap BaccaratRow(const GoldTableInfo::BaccaratTable& table) {
    Debug::Log("GoldTableListAdapter Baccarat UpdateViews");
    QVariantMap row = CommonRow(table, BaccaratTier(table.CID));
    row["isAuto"] = table.Auto;
    row["round"] = table.Round();
    row["road"] = RoadPicture::Of(table.ScoreBoardInfo.GetBigRoad(kRoadColumns));
    return row;
}

/// One entry for each seat of the table, in order; that of a free seat is empty.
QVariantList SeatsOf(int seatMax, const Json& taken) {
    // Any size other than 7 or 9 is drawn with six seats, as FreeRingChannel::Of also treats it.
    QVariantList seats(seatMax == 7 || seatMax == 9 ? seatMax : 6, QVariantMap());
    for (const Json& entry : taken) {
        const Fields fields(entry);
        const auto number = fields.Get<int32_t>("seatNum");
        // Seats count from 1, so seat 1 fills entry 0. A number outside the table is dropped, as
        // it would index past the list; if a seat is named twice, the later entry wins.
        if (number < 1 || number > seats.size()) continue;
        seats[number - 1] = QVariantMap{{"avatar", fields.Get<int32_t>("avata")},
                                        {"userKey", fields.Get<QString>("id")},
                                        {"name", fields.Get<QString>("name")}};
    }
    return seats;
}

}  // namespace

void GoldTableListAdapter::OnEnable() {
    // ShowTables uses nothing that an event carries, so one handler serves all three.
    const auto follow = [this](auto& event) { event.AddWhileEnabled(this, &GoldTableListAdapter::ShowTables); };
    follow(GoldTableInfo::Instance().OnUpdateGoldTableList);
    follow(MyInfo::Instance().OnGoldUpdated);
    if (GoldLobby* lobby = GoldLobby::Instance()) follow(lobby->OnChangeGameType);
    SequenceLobby::Instance().Callback().AddCallbackWhileEnabled("OnGetGameTableInfo", this,
                                                                 &GoldTableListAdapter::OnGetGameTableInfo);
    SequenceLobby::Instance().Callback().AddCallbackWhileEnabled("OnJoinChannel", this,
                                                                 &GoldTableListAdapter::OnJoinChannel);
    InvokeRepeating("RefreshList", 0, kRefreshSeconds, [this] { RefreshList(); });
    // Shows what the pool already holds while the first reply is on its way.
    ShowTables();
}

void GoldTableListAdapter::OnDisable() {
    // The unfolded table and its seats are not reset here, so the row is unfolded again on the
    // next enabling if the pool still lists it.
    CancelInvoke();
    freeRingTables.Clear();
    baccaratTables.Clear();
}

void GoldTableListAdapter::ShowTables() {
    // Not the list that was announced: a late reply may still be about the other game.
    GoldTableInfo& pool = GoldTableInfo::Instance();
    const GoldTableInfo::Tables tables = pool.GetTableList(GoldLobby::GameType());
    // Has to be worked out before the next line overwrites the old value. The counts below are
    // taken only if the game has stayed the same.
    const bool sameGame = isBaccarat == !GoldLobby::IsGameTypeHoldem();
    isBaccarat = !GoldLobby::IsGameTypeHoldem();
    sortField = EnumName(pool.SortField(GoldLobby::GameType()));
    sortsDescending = pool.SortsDescending();

    // Refilled before the checks below, which use it to tell whether a table still exists.
    channels_.clear();
    for (const auto& table : tables) channels_.insert(table->TID, table->CID);
    // This loop and the counts after it only feed the log; the rows themselves change in SetItems.
    if (!isBaccarat && !tables.empty()) {
        // The tables that have gone, as far as the unfolded one.
        for (const QString& tid : freeRingTables.Keys()) {
            if (channels_.contains(tid)) continue;
            Debug::Log("GoldTableListAdapter OnUpdateGoldTableList unFoldTable remove " + tid);
            if (tid == selectTID_) break;
        }
    }
    const QStringList& shown = (isBaccarat ? baccaratTables : freeRingTables).Keys();
    if (sameGame && !shown.isEmpty() && !tables.empty()) {
        const auto gone = std::ranges::count_if(shown, [this](const QString& tid) { return !channels_.contains(tid); });
        const auto come = std::ranges::count_if(tables, [&](const auto& table) { return !shown.contains(table->TID); });
        Debug::LogFormat("GoldTableListAdapter OnUpdateGoldTableList dataExcept.Count: {0} tableExcept.Count: {1}",
                         gone, come);
    }
    // Must precede SetItems, because FreeRingRow compares each table with this id. It also folds
    // the row after a change to a game that does not list the table.
    if (!channels_.contains(selectTID_)) selectTID_.clear();

    if (isBaccarat) {
        baccaratTables.SetItems(tables, &IGoldTable::TID, [](const auto& table) {
            // The cast checks nothing. It relies on the list and isBaccarat both following
            // GameType() within this one call.
            return BaccaratRow(static_cast<const GoldTableInfo::BaccaratTable&>(*table));
        });
    } else {
        freeRingTables.SetItems(tables, &IGoldTable::TID, [this](const auto& table) {
            return FreeRingRow(static_cast<const GoldTableInfo::FreeRingTable&>(*table));
        });
    }
}

QVariantMap GoldTableListAdapter::FreeRingRow(const GoldTableInfo::FreeRingTable& table) const {
    const MyInfo& me = MyInfo::Instance();
    const bool unfolded = table.TID == selectTID_;
    Debug::LogFormat("GoldTableListAdapter FreeRing UpdateViews TID: {0} unfold: {1}", table.TID, unfolded);
    QVariantMap row = CommonRow(table, FreeRingTier(table.CID));
    row["buyIn"] = table.BuyIn;
    row["ante"] = table.Ante;
    row["unfolded"] = unfolded;
    // The seats kept belong to the unfolded table alone, so the other rows carry none.
    row["seats"] = unfolded ? SeatsOf(table.SeatMax, tableSeatList_) : QVariantList();
    row["canCreate"] = me.Gold() >= table.NeedGold;
    // Outside a game every table can be joined; during one, only those for which the table manager
    // has no item.
    row["canJoin"] = !me.IsInGame() || !HoldemTableManager::Instance().Item(table.TID);
    return row;
}

void GoldTableListAdapter::OnClickField(const QString& field) const {
    // A new field starts with the greatest first. If the rows already descend by this field, the
    // click gives false and they ascend; the next click gives true again.
    const bool descending = field != sortField() || !sortsDescending;
    GoldTableInfo::Instance().SortTableList(GoldLobby::GameType(), CommonUtil::ConvertTo<GoldTableInfo::Field>(field),
                                            descending);
}

void GoldTableListAdapter::OnClickRow(const QString& tid) {
    // An empty id matches no row, so this folds the open one without asking the server.
    if (tid == selectTID_) return Unfold({}, {});
    CommonUtil::ShowLoading();
    USER::GetGameTableInfo::Instance().Send(tid);
}

void GoldTableListAdapter::OnGetGameTableInfo(const Json& data) {
    const Json& seats = Optional(data, "seats");
    Unfold(Fields(data.at("table")).Get<QString>("tid"), seats.is_array() ? seats : Json());
}

void GoldTableListAdapter::Unfold(const QString& tid, const Json& seats) {
    // The table may have left the list before its reply came. The index is then -1, and whatever
    // was unfolded folds.
    const auto index = static_cast<int>(freeRingTables.Keys().indexOf(tid));
    selectTID_ = index >= 0 ? tid : QString();
    Debug::LogFormat("GoldTableListAdapter RequestChangeItemSize off: {0}", selectTID_.isEmpty());
    // Set before Redraw, like the id above, because FreeRingRow reads both.
    tableSeatList_ = seats;
    freeRingTables.Redraw();
    if (index >= 0) freeRingTables.ScrollTo(index);
}

void GoldTableListAdapter::OnClickJoin(const QString& tid) {
    USER::GetGameTableInfo::Instance().Send(tid);
    Debug::LogFormat("OnClick {0} {1}", channels_.value(tid), tid);
    const QStringList& rows = isBaccarat ? baccaratTables.Keys() : freeRingTables.Keys();
    enterTableIndex_ = static_cast<int>(rows.indexOf(tid));
    join_.Begin(channels_.value(tid), tid);
}

void GoldTableListAdapter::OnJoinChannel(const Json& success) {
    Debug::LogFormat("GoldTableListAdapter OnJoinChannel obj: {0} enterTableIndex: {1}",
                     QString::fromUtf8(WriteJson(success)), enterTableIndex_);
    if (CommonUtil::ConvertTo<bool>(success)) enterTableIndex_ = -1;
}

void GoldTableListAdapter::OnClickCreate(const QString& tid) const {
    // A table that is no longer listed gives 0, which Offer takes as no particular stakes.
    CreateGoldTable::Offer(channels_.value(tid));
}

}  // namespace Corvane
