#pragma once

#include "engine/clock.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"
#include "protocol/net_event.h"
#include "tables/table_focus.h"

namespace Corvane {

/// What it takes to get back to a table after signing in again.
struct ReconnectTableInfo {
    NetCommon::HOLDEM_SUB_TYPE SubType{};
    QString CID;
    QString TID;
    /// A friend table's password. Never log it.
    QString Pass;
};

/// Routes every in-table event (registry, model on screen, scene), opens and closes the table scenes, moves the focus
/// between the joined tables, and re-enters them after a new sign-in. Its state (CID, TID, HandID, GameMain) is the
/// TableFocus's. It knows a scene only as a GameMain, and the scene's views only through its events.
class GameManager : public TableFocus, public VantorSingletonMono<GameManager> {
public:
    /// Starts listening to the in-table push. SequenceGame calls it.
    void Init() override;
    /// For a logout: forgets the joined tables, their models, the focus and any re-entry. It loads no scene.
    void Clear();

    // ---- Scenes and focus (game_manager.cpp)

    /// Opens the scene once the model on screen has the table's snapshot.
    void LoadGame(bool loadHoldem);
    /// The same from a table scene, whose models are cleared first.
    void ReloadGame(bool loadHoldem);
    /// Forgets every joined table and loads the lobby. Does nothing without a table scene.
    void UnLoadGame();

    /// Puts another joined Hold'em table on screen. For one that is not joined it falls back on the table on screen,
    /// then on the first table, then on the lobby.
    void MoveTable(const QString& tid) override;
    /// Only prepares the model and the views for another table: GameMain::PreMoveTable, then OnPreMoveTable.
    void MoveTable();
    /// Moves to the first table that waits for the focus, and says whether it did.
    bool MoveNextTable();
    /// Chooses what to show once the player has left that table; see also GameMain::FirstTableButtonTID.
    void LeaveTable(const QString& tid);

    /// For the seat, card and chip views: stop whatever is in flight, another table is about to be shown.
    Event<> OnPreMoveTable;

    // ---- Routing (game_manager_routing.cpp)

    void OnNotiGame(const Json& reply);

    // ---- Re-entry (game_manager_reentry.cpp)

    /// Takes the server's table records, or null for the tables that are joined now, and clears the models. With
    /// nothing to re-enter, the player goes to the lobby.
    void SetReconnectTableList(const Json& reconnectTableInfos = {});
    /// Asks to join the next table of the list.
    void ReconnectTable();
    /// The same, but only if a re-entry is pending and none of its joins is under way.
    void ResumeReconnect();
    void OnReconnectTable(bool success);

    uint16_t ReconnectTableCount() const { return reconnectTableCount_; }
    bool IsReconnectGame() const { return reconnectTableCount_ != 0; }
    /// Of the join that is under way; empty without one.
    const QString& ReconnectCID() const { return reconnectCID_; }
    const QString& ReconnectTID() const { return reconnectTID_; }

    /// For the switch bar: clear and hide every button, the tables are about to be re-entered.
    Event<> OnResetTableButtons;

private:
    struct TableEvent {
        NetEvent::GTOC gtoc;
        QString tid;
        /// 0 when the pack names no tournament.
        uint32_t mttID;
        Json pack;
    };

    void Start() override;

    Routine LoadTableScene(bool loadHoldem);
    Routine ReplayHeldEvents();
    Routine LoadLobbyWhenReady();
    void ReturnToLobby();
    void ForgetTables();
    void ClearModelsOnScreen();
    QString FirstButtonTID() const;

    void OnNotiGameForHoldem(const TableEvent& event);
    /// Takes the head count of an event that only changes that, and says whether it was one.
    bool CountMembers(NetEvent::GTOC gtoc, const Json& pack);
    void FollowTournament(const TableEvent& event);
    void ShowSnapshot(const TableEvent& event);

    // All that is known here of the Baccarat model (game_manager_baccarat.cpp).
    static bool HasBaccaratTable();
    static void ClearBaccaratTable();
    void OnNotiGameForBaccarat(NetEvent::GTOC gtoc, const Json& pack);

    void FillReconnectList(const Json& records);
    void OnSnapshotWhileReconnecting(const QString& tid);
    void OnMaintenanceBlock(NetEvent::STOC stoc);
    void FinishReconnect(bool success, bool isHoldem);

    TaskHandle sceneLoad_;
    std::vector<TableEvent> heldEvents_;

    OrderedMap<QString, ReconnectTableInfo> reconnectTables_;
    uint16_t reconnectTableCount_ = 0;
    QString reconnectCID_;
    QString reconnectTID_;
    DateTime reconnectTime_ = kMinDateTime;
};

}  // namespace Corvane
