/*
 * Brings the player back to the joined tables after a new sign-in, one join at a time.
 * SetReconnectTableList fills the list and sets the countdown, ReconnectTable asks for the entry
 * that the countdown points at, and the outcome comes to OnReconnectTable from a snapshot, a
 * sequence's callback or a maintenance block. That steps the countdown and asks for the next
 * table, until FinishReconnect decides what to show. Entries stay in the list until then, because
 * the position is worked out from its size.
 */
#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "protocol/network_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using SubType = NetCommon::HOLDEM_SUB_TYPE;

/// A second sign-in this soon has interrupted the first one's re-entry, whose list is the complete one.
constexpr std::chrono::seconds kListStaysFresh{5};

// A tournament table's CID is the tournament's id as text, so it is turned back into a number
// here. Friend tables are joined by their password, the remaining types by their channel.
void SendRestoreRequest(const ReconnectTableInfo& table) {
    switch (table.SubType) {
        case SubType::tournament:
        case SubType::gold_tournament: {
            const auto mttID = CommonUtil::ConvertTo<uint32_t>(table.CID);
            TOURNAMENT::TournamentShotClockInfo::Instance().Send(mttID);
            TOURNAMENT::TournamentEnter::Instance().Send(mttID,
                                                         DataPool::ChannelInfo::Instance().GetMTTReEntrySeq(mttID));
            break;
        }
        case SubType::friend_:
        case SubType::free_friend: FRIEND::GameJoin::Instance().Send(table.Pass, true); break;
        default: LOBBY::JoinChannel::Instance().Send(table.CID, true);
    }
}

}  // namespace

void GameManager::Start() {
    // Anything but a Json true counts as a failed join.
    const auto onReconnectTable = [this](const Json& success) { OnReconnectTable(success == true); };
    SequenceLobby::Instance().Callback().AddCallback("OnReconnectTable", this, onReconnectTable);
    SequenceGame::Instance().Callback().AddCallback("OnReconnectTable", this, onReconnectTable);
    NetworkManager::Instance().OnMaintenanceBlock.Add(this, &GameManager::OnMaintenanceBlock);
}

void GameManager::SetReconnectTableList(const Json& reconnectTableInfos) {
    Debug::LogFormat("GameManager ReconnectGame IsGameTypeHoldem: {0} reconnectTableInfos.Count: {1}",
                     IsGameTypeHoldem(), reconnectTableInfos.size());
    OnResetTableButtons.Raise();
    SequenceLobby::Instance().CancelJoinWatchdogs();

    // Within the five seconds a list that is not empty is kept and the records passed in are
    // ignored. With three tables listed and one already re-entered, a sign-in four seconds later
    // asks for all three again, since the countdown below restarts at the full size.
    if (reconnectTables_.empty() || Clock::UtcNow() - reconnectTime_ > kListStaysFresh) {
        FillReconnectList(reconnectTableInfos);
    }
    // Must follow the filling of the list: with null records that list is read from the very
    // tables that are forgotten here.
    HoldemTableManager::Instance().Clear();
    ClearModelsOnScreen();

    // Whatever was on its way ended with the old connection.
    sceneLoad_.Stop();
    reconnectCID_.clear();
    reconnectTID_.clear();
    // This only arms the re-entry. The first join goes out with a later ReconnectTable or
    // ResumeReconnect.
    reconnectTableCount_ = static_cast<uint16_t>(reconnectTables_.size());
    reconnectTime_ = Clock::UtcNow();
    if (!IsReconnectGame()) ReturnToLobby();
}

void GameManager::FillReconnectList(const Json& records) {
    reconnectTables_.Clear();
    if (records.is_null()) {
        for (const HoldemTablePtr& table : HoldemTableManager::Instance().HoldemTables()) {
            reconnectTables_.Set(table->TID, {table->SubType, table->CID, table->TID, table->Pass});
        }
    }
    for (const Json& record : records) {
        const auto tid = FieldOf<QString>(record, "tid");
        reconnectTables_.Set(tid, {FieldOf<SubType>(record, "sub_type"), FieldOf<QString>(record, "cuid"), tid,
                                   FieldOf<QString>(record, "password")});
    }
}

void GameManager::ReconnectTable() {
    if (!IsReconnectGame()) return;
    const QString lastTID = LastTID();
    Debug::LogFormat("GameManager ReconnectGame LastTID: {0} TableCount: {1}", lastTID,
                     HoldemTableManager::Instance().TableCount());

    // With three tables the countdown runs 3, 2, 1 and the index 0, 1, 2.
    const size_t index = reconnectTables_.size() - reconnectTableCount_;
    const ReconnectTableInfo table = reconnectTables_.ToList().at(index);
    // Noted before the request goes out: a filled table id is what marks a join as under way, for
    // ResumeReconnect as well as for OnReconnectTable.
    reconnectCID_ = table.CID;
    reconnectTID_ = table.TID;
    Debug::LogFormat("GameManager ReconnectGame index: {0} subType: {1} ReconnectCID: {2} ReconnectTID: {3} ", index,
                     table.SubType, table.CID, table.TID);

    // The game type decides which model gets the snapshot, and a Baccarat table cannot wait in the background.
    const bool isBaccarat = table.SubType == SubType::baccarrat_gold;
    // The other Hold'em tables are joined without touching the focus, so that the player ends up
    // at the table they were last at.
    if (isBaccarat || table.TID == lastTID) {
        DataPool::LobbyState::Instance().CurrentTab = table.SubType;
        SetCID(table.CID);
        SetTID(table.TID);
    }
    // Needed even when the focus stays put: after a Baccarat entry the type would otherwise still
    // send the snapshot to the Baccarat model.
    if (!isBaccarat) GameType = NetCommon::GAME_TYPE::holdem;
    SendRestoreRequest(table);
}

void GameManager::ResumeReconnect() {
    if (reconnectTID_.isEmpty()) ReconnectTable();
}

// OnNotiGame calls this after the models have had the snapshot, so FinishReconnect looks at a
// registry that has already been given it.
void GameManager::OnSnapshotWhileReconnecting(const QString& tid) {
    // A table that is not listed may be where a tournament has moved the player; another listed one is not the answer.
    if (IsReconnectGame() && (tid == reconnectTID_ || !reconnectTables_.Contains(tid))) OnReconnectTable(true);
}

void GameManager::OnMaintenanceBlock(NetEvent::STOC stoc) {
    switch (stoc) {
        // A blocked join counts as a refused one, or the re-entry would wait for an answer that is
        // not coming. A blocked tournament entry is reported by SequenceGame instead.
        case STOC::S_JOIN_CHANNEL:
        case STOC::S_FRIEND_GAME_JOIN: OnReconnectTable(false); break;
        case STOC::S_TOURNAMENT_LIST:
        case STOC::S_TOURNAMENT_MY_INFO: ResumeReconnect(); break;
        default: break;
    }
}

void GameManager::OnReconnectTable(bool success) {
    // The id is empty while no join is under way, so a late or second answer finds no entry and
    // does not step the countdown twice.
    const ReconnectTableInfo* table = reconnectTables_.Find(reconnectTID_);
    if (!table) return;
    // Read now, because FinishReconnect clears the list that the pointer leads into.
    const bool isHoldem = table->SubType != SubType::baccarrat_gold;
    Debug::LogFormat(
        "GameManager OnReconnectTable CID: {0} TID: {1} success: {2} TableCount: {3} ReconnectCID: {4} "
        "ReconnectTID: {5} ReconnectTableCount: {6} isHoldem: {7}",
        CID(), TID(), success, HoldemTableManager::Instance().TableCount(), reconnectCID_, reconnectTID_,
        reconnectTableCount_, isHoldem);

    reconnectCID_.clear();
    reconnectTID_.clear();
    // A failed join uses up its entry too, so one refused table does not hold up those after it.
    --reconnectTableCount_;
    IsReconnectGame() ? ReconnectTable() : FinishReconnect(success, isHoldem);
}

// The success is that of the last join alone; whether earlier ones worked shows in the registry's
// table count.
void GameManager::FinishReconnect(bool success, bool isHoldem) {
    reconnectTables_.Clear();
    if (success && !isHoldem) return LoadGame(false);

    const auto& tables = HoldemTableManager::Instance();
    if (tables.TableCount() == 0) return ReturnToLobby();

    const QString first = tables.TIDList().value(0);
    GameType = NetCommon::GAME_TYPE::holdem;
    if (!success) Debug::Log("GameManager OnReconnectTable TID: " + first);
    // A scene that is already open is kept after a successful last join.
    if (!success || !DataPool::MyInfo::Instance().IsInGame()) LoadGame(true);
    // The focus may name a table whose join was refused, which the registry does not know; the
    // first joined table then takes its place.
    if (!success || !tables.Item(TID())) MoveTable(first);
}

}  // namespace Corvane
