/*
 * Keeps the joined tables in slots_ and finds them by a linear search for the table id. A removed
 * table leaves an empty slot whose index goes onto freeSlots_, and the next table fills the slot
 * freed last, so the other tables keep their places. Lookups hand out shared pointers, so a caller
 * may go on using a table that has left the registry meanwhile. The setters look their table up by
 * id on each call and do nothing when it is absent.
 */
#include "tables/holdem/holdem_table_manager.h"

#include "data/fields.h"
#include "data/tournament/tournament_table_info.h"

namespace Corvane {

void HoldemTableManager::OnCreateInstance() {
    // The callback captures nothing and asks for the instance on each call, so it holds no pointer
    // to this object.
    DataPool::TournamentTableInfo::Instance().IsSitDown = [](const QString& tid) { return Instance().IsSitDown(tid); };
}

const HoldemTableManager::Slot* HoldemTableManager::FindSlot(const QString& tid) const {
    // The table is tested as well as the id, so that a search for an empty id cannot return a
    // vacant slot.
    const auto found = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.table && slot.tid == tid; });
    return found == slots_.end() ? nullptr : &*found;
}

HoldemTableManager::Slot* HoldemTableManager::FindSlot(const QString& tid) {
    return const_cast<Slot*>(std::as_const(*this).FindSlot(tid));
}

HoldemTablePtr HoldemTableManager::Item(const QString& tid) const {
    const Slot* slot = FindSlot(tid);
    return slot ? slot->table : nullptr;
}

std::vector<HoldemTablePtr> HoldemTableManager::HoldemTables() const {
    std::vector<HoldemTablePtr> tables;
    for (const Slot& slot : slots_) {
        if (slot.table) tables.push_back(slot.table);
    }
    return tables;
}

QStringList HoldemTableManager::TIDList() const {
    QStringList ids;
    for (const Slot& slot : slots_) {
        if (slot.table) ids.append(slot.tid);
    }
    return ids;
}

int HoldemTableManager::TableCount() const {
    // With three slots, one of them free, the count is 3 - 1 = 2. This holds only while each index
    // in freeSlots_ stands for one empty slot.
    return static_cast<int>(slots_.size() - freeSlots_.size());
}

std::vector<HoldemTablePtr> HoldemTableManager::TournamentObserverTableList() const {
    auto tables = HoldemTables();
    std::erase_if(tables, [](const auto& table) { return !table->IsTournamentObserver; });
    return tables;
}

void HoldemTableManager::Add(const QString& tid, HoldemTablePtr table) {
    if (freeSlots_.empty()) {
        slots_.push_back({tid, std::move(table)});
    } else {
        slots_[freeSlots_.back()] = {tid, std::move(table)};
        freeSlots_.pop_back();
    }
}

// The id is taken by value because RemoveAbandonedTable passes a slot's own tid, which is wiped
// here when the slot is emptied.
void HoldemTableManager::RemoveTable(QString tid, bool raiseEvent) {
    if (tid.isEmpty()) return;
    TablePass.Remove(tid);
    MyCard.Remove(tid);
    TMTFinalSelectDealer.Remove(tid);
    RemoveMoveNextTableList(tid);

    if (raiseEvent && Item(tid)) OnRemoveTable.Raise(tid);
    // Looked up after the event, whose handlers may have changed the registry.
    if (Slot* slot = FindSlot(tid)) {
        // An index stays valid when slots_ grows, while a pointer would not. With tables A, B and
        // C, removing B stores 1, and adding D then gives A, D, C.
        freeSlots_.push_back(slot - slots_.data());
        *slot = {};
    }
}

void HoldemTableManager::Clear() {
    Debug::Log("HoldemTableManager Clear");
    // Both vectors are emptied together: an index left in freeSlots_ would make Add write past the
    // end of slots_.
    slots_.clear();
    freeSlots_.clear();
    TablePass.Clear();
    MyCard.Clear();
    TMTFinalSelectDealer.Clear();
    LeftShotClockCount.Clear();
    TournamentEnterTID.Clear();
    MoveNextTableList.clear();
}

QString HoldemTableManager::GetTID(const QString& mttID, bool includeTournamentObserver) const {
    if (mttID.isEmpty()) return {};
    for (const auto& table : HoldemTables()) {
        if (table->CID == mttID && (includeTournamentObserver || !table->IsTournamentObserver)) return table->TID;
    }
    return {};
}

bool HoldemTableManager::IsContainsCID(const QString& cid) const {
    return std::ranges::any_of(HoldemTables(), [&](const auto& table) { return table->CID == cid; });
}

bool HoldemTableManager::CheckTournamentGamePlay(uint32_t mttID) const {
    if (!IsContainsCID(mttID)) return false;
    // A player who only watches the tournament gets false with two tables joined, but true with
    // four.
    return TableCount() >= kMaxTables || std::ranges::any_of(HoldemTables(), [&](const auto& table) {
               return table->MTT_ID == mttID && !table->IsTournamentObserver;
           });
}

void HoldemTableManager::AnnounceState(const QString& tid) const {
    if (const auto table = Item(tid)) OnUpdateTableState.Raise(tid, table->MyTableState());
}

void HoldemTableManager::OpenMyCard(const QString& tid) {
    if (const auto table = Item(tid)) table->OpenMyCard = true;
    AnnounceState(tid);
}

void HoldemTableManager::SetReserverToAway(const QString& tid, bool reserve) {
    if (const auto table = Item(tid)) table->ReserveToAway = reserve;
}

void HoldemTableManager::SetBookBetting(const QString& tid, GameDefine::BookBetting value) {
    if (const auto table = Item(tid)) table->SetBookBetting(value);
}

GameDefine::BookBetting HoldemTableManager::GetBookBetting(const QString& tid) const {
    const auto table = Item(tid);
    return table ? table->BookBetting : GameDefine::BookBetting::None;
}

bool HoldemTableManager::IsSitDown(const QString& tid) const {
    const auto table = Item(tid);
    // A table that is not joined also gives false, so a caller who must tell the two cases apart
    // has to ask Item.
    return table && table->MySeatNum > GameDefine::SeatNum::NOTSEATED;
}

void HoldemTableManager::SetShotClockCount(const Json& pack) {
    const Fields fields(pack);
    // The count is kept by tournament, so RemoveTable leaves it in place when one of the
    // tournament's tables goes.
    LeftShotClockCount.Set(fields.Get<QString>("mtt_id"), fields.Get<uint16_t>("count"));
}

}  // namespace Corvane
