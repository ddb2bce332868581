/*
 * Takes the player between the lobby and the table scenes, and from one table to another. LoadGame
 * starts a routine that waits for the table's data and loads the scene; once that is active, the
 * events held for it are replayed. Moving to another table keeps the scene and swaps the ids and
 * the table info, and when no table is left the lobby is loaded. sceneLoad_ holds the pending
 * load, which a new load or ForgetTables stops.
 */
#include "flow/game/game_manager.h"

#include "data/catalog/product_manager.h"
#include "data/player/my_info.h"
#include "foundation/scenes.h"
#include "tables/game_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {

// Also drops the reconnect and tournament entry state, which ForgetTables leaves alone.
void GameManager::Clear() {
    reconnectTables_.Clear();
    reconnectTableCount_ = 0;
    reconnectCID_.clear();
    reconnectTID_.clear();
    IsEntringTournament = false;
    ReEntry_MTTID = 0;
    ForgetTables();
}

void GameManager::LoadGame(bool loadHoldem) {
    // Until the new scene is up, the checks on GameMain must not find the old one.
    GameMain = nullptr;
    // An earlier load may still be waiting for a snapshot that never came.
    sceneLoad_.Stop();
    sceneLoad_ = StartRoutine(LoadTableScene(loadHoldem));
}

void GameManager::ReloadGame(bool loadHoldem) {
    // Unlike ForgetTables, this keeps the ids and the held events, so they are still there for the
    // replay.
    ClearModelsOnScreen();
    LoadGame(loadHoldem);
}

Routine GameManager::LoadTableScene(bool loadHoldem) {
    const Action replay = WhileAlive([this] { StartRoutine(ReplayHeldEvents()); });
    if (loadHoldem) {
        Debug::LogFormat("LoadHoldemScene Start SetTableInfoCompleted: {0}",
                         HoldemDataManager::Instance().SetTableInfoCompleted);
        co_await Until([] { return HoldemDataManager::Instance().SetTableInfoCompleted; });
        CommonUtil::LoadHoldemScene(replay);
    } else {
        co_await Until([] { return HasBaccaratTable(); });
        CommonUtil::LoadBaccaratScene(replay);
    }
}

Routine GameManager::ReplayHeldEvents() {
    // The scene's views subscribe as they start, which is before the next frame.
    co_await NextFrame();
    co_await Until([this] { return IsActiveGameMain(); });
    // The list is emptied before the loop, so events held during the replay go into a fresh one
    // and do not disturb it.
    for (const TableEvent& event : std::exchange(heldEvents_, {})) {
        // Checked for each event, as handling one may unload the scene or change the table. Events
        // of other tables are dropped.
        if (GameMain && event.tid == TID()) GameMain->OnNotiGame(event.gtoc, event.pack);
    }
}

void GameManager::UnLoadGame() {
    if (!GameMain) return;
    ForgetTables();
    CommonUtil::LoadLobbyScene();
}

void GameManager::ReturnToLobby() {
    // Without a scene UnLoadGame does nothing, so a load still under way is stopped below instead.
    if (GameMain) return UnLoadGame();
    ForgetTables();
    if (DataPool::MyInfo::Instance().Location() != CommonDefine::Location::Lobby) {
        sceneLoad_ = StartRoutine(LoadLobbyWhenReady());
    }
}

Routine GameManager::LoadLobbyWhenReady() {
    co_await Until([] { return ProductManager::Instance().ReadComplete(); });
    CommonUtil::LoadLobbyScene();
}

void GameManager::ForgetTables() {
    // Stopped first, so that no table scene opens after its data has been cleared.
    sceneLoad_.Stop();
    heldEvents_.clear();
    HoldemDataManager::Instance().RepositionEnd = false;
    HoldemTableManager::Instance().Clear();

    SetCID({});
    SetTID({});
    SetHandID({});
    TotalTableUser = 0;
    SetObserverCount(0);
    ClearModelsOnScreen();
}

void GameManager::ClearModelsOnScreen() {
    HoldemDataManager::Instance().Clear();
    ClearBaccaratTable();
}

void GameManager::MoveTable() {
    HoldemDataManager::Instance().MoveTable();
    if (GameMain) GameMain->PreMoveTable();
    OnPreMoveTable.Raise();
}

void GameManager::MoveTable(const QString& requested) {
    // The caller may have handed in one of the ids that are about to change.
    const QString tid = requested;
    Debug::Log("GameManager MoveTable tid: " + tid);
    if (tid.isEmpty() || !IsGameTypeHoldem()) return;
    // Announced while the old ids still stand; they change below.
    MoveTable();

    const auto& tables = HoldemTableManager::Instance();
    auto& onScreen = HoldemDataManager::Instance();
    if (const HoldemTablePtr table = tables.Item(tid)) {
        SetCID(table->CID);
        SetTID(tid);
        onScreen.SetTableInfo(tid);
    } else if (tables.TableCount() == 0) {
        UnLoadGame();
    } else {
        // The wanted table is gone. If another one is on screen, that is tried next; if the wanted
        // one was itself on screen, or none was, the first listed table is. An empty list gives an
        // empty id, which ends the calls.
        MoveTable(tid == onScreen.TID || onScreen.TID.isEmpty() ? tables.TIDList().value(0) : onScreen.TID);
    }
}

bool GameManager::MoveNextTable() {
    auto& tables = HoldemTableManager::Instance();
    Debug::LogFormat("GameManager MoveNextTable count: {0}", tables.MoveNextTableList.size());
    if (tables.MoveNextTableList.isEmpty()) return false;

    const QString tid = tables.MoveNextTableList.constFirst();
    Debug::Log("GameManager MoveNextTable tid: " + tid);
    // Removed before the lookup, so a table that no longer exists is not tried again.
    tables.RemoveMoveNextTableList(tid);
    if (!tables.Item(tid)) return false;

    Debug::Log("GameManager MoveNextTable");
    MoveTable(tid);
    return true;
}

void GameManager::LeaveTable(const QString& tid) {
    const auto& tables = HoldemTableManager::Instance();
    Debug::LogFormat("GameManager LeaveTable TableCount: {0} tid: {1}", tables.TableCount(), tid);
    if (tables.TableCount() == 0) {
        UnLoadGame();
    } else if (!tables.MoveNextTableList.isEmpty()) {
        // A queued move goes first, even if the table left was not the one on screen. If the
        // queued table is gone, the first button's table is taken.
        if (!MoveNextTable()) MoveTable(FirstButtonTID());
    } else if (tid == HoldemDataManager::Instance().TID) {
        MoveTable(FirstButtonTID());
    }
}

QString GameManager::FirstButtonTID() const {
    const QString tid = GameMain ? GameMain->FirstTableButtonTID() : QString();
    // Without a scene or buttons the first listed table is used, and the id is empty if there is
    // none.
    return tid.isEmpty() ? HoldemTableManager::Instance().TIDList().value(0) : tid;
}

}  // namespace Corvane
