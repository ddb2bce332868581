/*
 * Routes server events to the joined tables and decides when a table may take the focus. A
 * snapshot builds a table, and other events need one that is already joined; those that touch the
 * registry, the kept cards or the focus are handled here, and the rest go to the table's own
 * Apply. A table that should come to the front is either shown at once or appended to
 * MoveNextTableList. When a tournament closes a table, its slot may be marked as abandoned until
 * the player's next table of that tournament arrives.
 */
#include "data/settings/game_setting_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"
#include "tables/table_focus.h"

namespace Corvane {

using NetEvent::GTOC;

void HoldemTableManager::OnNotiGame(GTOC gtoc, const QString& tid, const Json& pack) {
    if (gtoc == GTOC::GAME_INFO) {
        SetTableInfo(tid, pack);
    } else {
        // Held to the end, because a handler of the table's events may take it out of the registry.
        const HoldemTablePtr table = Item(tid);
        // An event for an unknown table, or one that Apply turns down, ends here without a state
        // announcement.
        if (!table || !Forward(gtoc, tid, *table, pack)) return;
    }
    AnnounceState(tid);
}

bool HoldemTableManager::Forward(GTOC gtoc, const QString& tid, HoldemTable& table, const Json& pack) {
    switch (gtoc) {
        case GTOC::REMOVE_PLAYER:
            table.RemovePlayer(pack);
            // IsSitDown is asked after RemovePlayer, so it sees the seat as that call left it; the
            // kept cards go only when the player no longer sits there.
            if (!IsSitDown(tid)) MyCard.Remove(tid);
            break;
        case GTOC::INIT_GAME:
            // The last hand's cards are emptied before the new hand starts, so they cannot be
            // taken for the new ones.
            if (QStringList* cards = MyCard.Find(tid)) cards->clear();
            table.InitGame();
            break;
        case GTOC::DEAL_PRIVATE:
            table.DealPrivate(pack);
            KeepMyCards(tid, table);
            break;
        case GTOC::RELEASE_TABLE:
            // The scene releases the table in focus.
            if (tid != TableFocus::Current().TID()) table.ReleaseTable();
            break;
        case GTOC::TOURNAMENT_FINAL_TABLE_NOTI:
            table.IsMTTFinalTable = true;
            TOURNAMENT::TournamentStateList::Instance().Send({table.MTT_ID});
            break;
        case GTOC::TOURNAMENT_DROP: TournamentDrop(tid, table, pack); break;
        case GTOC::TOURNAMENT_DESTORY_TABLE:
        case GTOC::TMT_SHUFFLE_RESERVED: TournamentDestoryTable(tid, table); break;
        case GTOC::TMT_SHOTCLOCK_INFO: SetShotClockCount(pack); break;
        default: return table.Apply(gtoc, pack);
    }
    return true;
}

void HoldemTableManager::SetTableInfo(const QString& tid, const Json& pack) {
    const HoldemTablePtr watched = Item(tid);
    // A further snapshot is ignored for a table that the player has joined, unless it is a
    // tournament table they are only watching. That one is replaced by a fresh model.
    if (watched && !(watched->IsTournamentChannel() && watched->IsTournamentObserver)) return;

    const auto table = std::make_shared<HoldemTable>();
    table->TID = tid;
    // A bad table in focus goes in all the same: the game manager takes it out again and moves on from there.
    if (!table->SetTableInfo(pack) && tid != TableFocus::Current().TID()) return;
    if (!watched) return AddNewTable(tid, table);

    // The slot is freed after the event and goes on top of freeSlots_, so Add takes it again and
    // the table keeps its place. The pointer in watched keeps the old model alive for the MTT_ID
    // read below.
    RemoveTable(tid, true);
    Add(tid, table);
    OnAddTable.Raise(tid, false);
    TOURNAMENT::TournamentObserverLeave::Instance().Send(watched->MTT_ID, tid);
}

void HoldemTableManager::AddNewTable(const QString& tid, const HoldemTablePtr& table) {
    // The closed predecessor goes before the new table is added, so the two do not both take up
    // room. A watched table replaces nothing.
    if (table->IsTournamentChannel() && !table->IsTournamentObserver) RemoveAbandonedTable(table->MTT_ID);
    Add(tid, table);
    OnAddTable.Raise(tid, true);
    table->Pass = TablePass.ValueOr(tid);

    // TournamentEnter left this note because the table was not yet known. It is used once, and
    // only by the table it names; another table of the same tournament leaves it in place.
    if (const QString* assigned = TournamentEnterTID.Find(table->MTT_ID); assigned && *assigned == tid) {
        TournamentEnterTID.Remove(table->MTT_ID);
        AddMoveNextTableList(tid, false);
    }
}

void HoldemTableManager::RemoveAbandonedTable(uint32_t mttID) {
    // An emptied slot has isAbandoned reset to false, so the table pointer is followed only for a
    // slot that is filled.
    const auto old = std::ranges::find_if(slots_, [&](const Slot& slot) {
        return slot.isAbandoned && slot.table->MTT_ID == mttID &&
               slot.table->GameState() == GameDefine::GameState::MoveTable;
    });
    if (old != slots_.end()) RemoveTable(old->tid, true);
}

void HoldemTableManager::KeepMyCards(const QString& tid, HoldemTable& table) {
    // Only the table on screen waits for the player to turn the cards up by hand.
    table.OpenMyCard =
        !DataPool::GameSettingInfo::Instance().IsCardOpenManually() || tid != HoldemDataManager::Instance().TID;
    // When the table knows no cards, the list kept earlier is left as it is.
    if (const QStringList cards = table.MyCard(); !cards.isEmpty()) MyCard.Set(tid, cards);
}

void HoldemTableManager::TournamentDrop(const QString& tid, HoldemTable& table, const Json& pack) {
    // The hold on the button ends first, since a player who is out will not be moved to another
    // table.
    OnHoldTable.Raise(tid, false, false);
    table.SetTournamentResult(pack);
    if (tid != HoldemDataManager::Instance().TID) AddMoveNextTableList(tid, false);
}

void HoldemTableManager::TournamentDestoryTable(const QString& tid, HoldemTable& table) {
    table.TournamentDestoryTable();
    if (table.IsTournamentObserver) return table.ReleaseTable();
    // After the end or a cancellation no successor is awaited, so the button is not held.
    if (table.IsGameOver() || table.RecvTournamentNotiCancel) return;

    // With no listener on OnHoldTable nobody will drop the table later, so the slot is marked for
    // RemoveAbandonedTable. The mark is set before the event, whose handlers may change the
    // registry.
    if (Slot* slot = FindSlot(tid)) slot->isAbandoned = OnHoldTable.IsEmpty();
    OnHoldTable.Raise(tid, true, true);
}

bool HoldemTableManager::AddMoveNextTableList(const QString& tid, bool myTurn) {
    if (myTurn && DataPool::GameSettingInfo::Instance().IsAutoFocusOff()) return false;
    // IsNowCardOpen is tested before the call because calling an empty std::function throws.
    // Queuing still returns true.
    if (HoldemDataManager::Instance().CantMoveToTable() || (IsNowCardOpen && IsNowCardOpen())) {
        MoveNextTableList.append(tid);
    } else {
        TableFocus::Current().MoveTable(tid);
    }
    return true;
}

void HoldemTableManager::TournamentEnter(uint32_t mttID, const QString& tid) {
    if (Item(tid)) {
        AddMoveNextTableList(tid, false);
    } else {
        TournamentEnterTID.Set(mttID, tid);
    }
}

void HoldemTableManager::TournamentObserverEnter(uint32_t mttID, const QString& tid) {
    constexpr int kLastPlaceIsPromisedTerm = 57;
    constexpr int kTooManyTablesTerm = 58;

    TableFocus& focus = TableFocus::Current();
    if (Item(tid)) {
        // The table is shown right away, so its place in the queue goes; otherwise it would be
        // brought up a second time.
        RemoveMoveNextTableList(tid);
        focus.MoveTable(tid);
    } else if (TableCount() == kMaxTables - 1 && focus.IsEntringTournament) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationInGame(kLastPlaceIsPromisedTerm));
    } else if (TableCount() >= kMaxTables) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationInGame(kTooManyTablesTerm));
    } else {
        CommonUtil::ShowLoading();
        // The focus takes both ids before the request is sent, so it already names the table when
        // the snapshot comes in.
        focus.SetCID(QString::number(mttID));
        focus.SetTID(tid);
        TOURNAMENT::TournamentObserverEnter::Instance().Send(mttID, tid);
    }
}

}  // namespace Corvane
