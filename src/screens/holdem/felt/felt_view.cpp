/*
 * Stops the routines and delayed calls of a manager when its table goes away. The triggers are a
 * table switch, the app going to the background, the player leaving, and a tournament closing or
 * reshuffling the table. Subscribe needs an active game scene, whose callback hub it uses.
 */
#include "screens/holdem/felt/felt_view.h"

#include "engine/application.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane::Holdem {

HoldemDataManager& FeltView::Model() {
    return HoldemDataManager::Instance();
}

VantorCallback& FeltView::SceneHub() {
    return TableFocus::Current().GameMain->Callback();
}

void FeltView::Subscribe() {
    Listen(NetEvent::GTOC::TOURNAMENT_DESTORY_TABLE, this, &FeltView::TournamentDestoryTable);
    Listen(NetEvent::GTOC::TMT_SHUFFLE_RESERVED, this, &FeltView::TournamentDestoryTable);
    GameManager::Instance().OnPreMoveTable.Add(this, &FeltView::PreMoveTable);
    Application::Instance().OnPause.Add(this, [this](bool paused) {
        if (paused) OnBackground();
    });
}

void FeltView::PreMoveTable() {
    StopAllRoutines();
    CancelInvoke();
}

void FeltView::OnBackground() {
    // The qualified call bypasses overrides, so going to the background does no more than this
    // base version.
    FeltView::PreMoveTable();
}

void FeltView::StopWhenLeaving() {
    VantorCallback& hub = SequenceGame::Instance().Callback();
    hub.AddCallback("OnLeaveTable", this, &FeltView::OnLeaveTable);
    hub.AddCallback("OnSitGoLeaveTable", this, &FeltView::OnLeaveTable);
    hub.AddCallback("OnTournamentLeave", this, &FeltView::OnTournamentLeaveTable);
}

void FeltView::OnLeaveTable(const Json& reply) {
    // A refused leave, or that of a table in the background, must not freeze the hand on screen.
    if (reply.contains("err")) return;
    // The id is looked up in `data` if there is one, else in the reply itself. A reply without an
    // id counts as being for the table on screen.
    const Json& tid = Optional(reply.contains("data") ? reply.at("data") : reply, "tid");
    if (tid.is_null() || CommonUtil::ConvertTo<QString>(tid) == Model().TID) StopAllRoutines();
}

void FeltView::OnTournamentLeaveTable(const Json& tid) {
    if (CommonUtil::ConvertTo<QString>(tid) == Model().TID) StopAllRoutines();
}

void FeltView::TournamentDestoryTable() {
    Debug::Log("SeatManager TournamentDestoryTable");
    // This call is virtual, so a manager's own cleanup runs too.
    if (Model().IsTournamentChannel() && !Model().IsGameOver() && !Model().IgnoreDestoryTableMsg) PreMoveTable();
}

}  // namespace Corvane::Holdem
