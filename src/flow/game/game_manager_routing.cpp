/*
 * Routes the in-table push. OnNotiGame works out which table an event is for, then gives it to the
 * models, to a pending re-entry and last to the scene, so that the scene finds the models up to
 * date. On the Hold'em side the registry hears of the event whichever table it concerns, while the
 * model on screen gets only those of the table in focus. Because a snapshot can move the focus on
 * the way, the order of these steps decides who receives it.
 */
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "flow/game/game_manager.h"
#include "flow/replies.h"
#include "protocol/messages/game.h"
#include "protocol/messages/tournament.h"
#include "tables/game_main.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using enum NetEvent::GTOC;
using NetEvent::GTOC;

/// These matter even while no model on screen has a table: they bring one, or take one away.
constexpr std::array kSceneFreeCodes{
    RELEASE_TABLE,   TOURNAMENT_DESTORY_TABLE,    TMT_SHUFFLE_RESERVED,    GAME_INFO,
    TOURNAMENT_DROP, TOURNAMENT_FINAL_TABLE_NOTI, TMT_FINAL_SELECT_DEALER, BACCARRAT_GAME_INFO};
constexpr std::array kMemberCodes{ADD_MEMBER, REMOVE_MEMBER, ADD_TMT_OPSERVER, REMOVE_TMT_OPSERVER};

bool IsOneOf(GTOC gtoc, std::span<const GTOC> codes) {
    return std::ranges::find(codes, gtoc) != codes.end();
}

/// The player is out of a tournament whose table they had left.
void DropRegistrationInLobby(uint32_t mttID) {
    if (DataPool::MyInfo::Instance().Location() != CommonDefine::Location::Lobby || mttID == 0) return;
    // A repeated drop finds nothing left to remove and asks for no history.
    if (DataPool::ChannelInfo::Instance().RegisteredTournamentInfo.Remove(mttID)) {
        TOURNAMENT::TournamentUserHist::Instance().Send();
    }
}

}  // namespace

void GameManager::Init() {
    GAME::NotiGame::Instance().AddRecvListener(this, &GameManager::OnNotiGame);
}

void GameManager::OnNotiGame(const Json& reply) {
    const Json& data = reply.at("data");
    const auto gtoc = FieldOf<GTOC>(data, "gtoc");
    Debug::LogFormat("OnNotiGame - {0}", gtoc);
    if (IsRefused(data)) return Debug::LogErrorFormat("ErrorCode : {0}", ErrorOf(data));
    if (!data.contains("pack")) return Debug::LogError("not containsKey - pack");

    const Json& pack = data.at("pack");
    TableEvent event{gtoc, FieldOf<QString>(pack, "tid"), FieldOf<uint32_t>(pack, "mtt_id"), pack};
    auto& tables = HoldemTableManager::Instance();
    // Some packs name only the tournament. The joined table is then looked up by the tournament's
    // id as text, 77 becoming "77", before anything compares table ids.
    if (event.tid.isEmpty() && event.mttID != 0) event.tid = tables.GetTID(QString::number(event.mttID), true);
    if (gtoc == TOURNAMENT_DROP) DropRegistrationInLobby(event.mttID);

    const bool hasTable = HoldemDataManager::Instance().SetTableInfoCompleted || HasBaccaratTable();
    // Until a model has its table, other events go to the Hold'em registry alone, or nowhere for
    // Baccarat. They reach neither the scene nor the held events.
    if (!hasTable && !IsOneOf(gtoc, kSceneFreeCodes)) {
        Debug::LogWarningFormat("Not SetTableInfoCompleted {0} {1} {2}", gtoc, event.tid, IsGameTypeHoldem());
        if (IsGameTypeHoldem()) tables.OnNotiGame(gtoc, event.tid, pack);
        return;
    }

    // The game type of the focus picks the model, not the event's code.
    IsGameTypeHoldem() ? OnNotiGameForHoldem(event) : OnNotiGameForBaccarat(gtoc, pack);
    // Comes after the model, since this may end the re-entry and load a scene or move the focus.
    if (gtoc == GAME_INFO || gtoc == BACCARRAT_GAME_INFO) OnSnapshotWhileReconnecting(event.tid);

    if (GameMain) {
        // The focus is read afresh here, as the steps above may have moved it to this event's
        // table.
        if (event.tid == TID()) GameMain->OnNotiGame(gtoc, pack);
    } else if (gtoc == TIME_READY_START) {
        // No scene is there to take the event yet, so it waits for ReplayHeldEvents. Moving it is
        // fine because this is its last use.
        heldEvents_.push_back(std::move(event));
    }
}

void GameManager::OnNotiGameForHoldem(const TableEvent& event) {
    Debug::LogFormat("GameManager OnNotiGameForHoldem gtoc: {0} TID: {1} packTID: {2} mttID: {3}", event.gtoc, TID(),
                     event.tid, event.mttID);
    // Goes first because it may set the focus to the event's table, whose snapshot then counts as
    // the one on screen.
    FollowTournament(event);

    // Decided first: the registry may move the focus to this very table, whose model then has the event already.
    const bool isOnScreen = event.tid == TID();
    HoldemTableManager::Instance().OnNotiGame(event.gtoc, event.tid, event.pack);
    if (!isOnScreen) return;

    if (event.gtoc == GAME_INFO) {
        ShowSnapshot(event);
    } else if (!CountMembers(event.gtoc, event.pack)) {
        HoldemDataManager::Instance().Apply(event.gtoc, event.pack);
    }
}

// True for a member event even if its pack carries no count: the total then stays as it was, and
// the callers still keep the event from the model.
bool GameManager::CountMembers(GTOC gtoc, const Json& pack) {
    if (!IsOneOf(gtoc, kMemberCodes)) return false;
    if (pack.contains("memberLength")) TotalTableUser = FieldOf<int32_t>(pack, "memberLength");
    Debug::LogFormat("Add/Remove Member TotalTableUser: {0}", TotalTableUser);
    return true;
}

void GameManager::FollowTournament(const TableEvent& event) {
    const auto& onScreen = HoldemDataManager::Instance();
    auto& channels = DataPool::ChannelInfo::Instance();

    // A snapshot of another table moves the focus only while the model on screen is in its
    // MoveTable state and both belong to the same tournament. Otherwise it is just one more joined
    // table.
    if (event.gtoc == GAME_INFO && event.tid != TID() && onScreen.GameState() == GameDefine::GameState::MoveTable) {
        // The server has moved the player to another table of the tournament on screen.
        const Json& state = Optional(event.pack, "tmtState");
        if (state.contains("mtt_id") && FieldOf<uint32_t>(state, "mtt_id") == onScreen.MTT_ID) SetTID(event.tid);
    } else if (event.gtoc == TOURNAMENT_FINAL_TABLE_NOTI && event.mttID != 0) {
        if (const auto tournament = channels.GetMTTInfo(event.mttID)) tournament->FinalTID = event.tid;
    } else if (event.gtoc == TMT_FINAL_SELECT_DEALER && event.tid != TID() && event.pack.contains("dealerSeat")) {
        // Kept until that table is shown.
        auto& dealers = HoldemTableManager::Instance().TMTFinalSelectDealer;
        // The first dealer seat announced for a table is kept and later ones are ignored, as are
        // those of tournaments the player is not registered for.
        if (channels.RegisteredTournamentInfo.Contains(event.mttID) && !dealers.Contains(event.tid)) {
            dealers.Set(event.tid, FieldOf<GameDefine::SeatNum>(event.pack, "dealerSeat"));
        }
    }
}

void GameManager::ShowSnapshot(const TableEvent& event) {
    // False means that the model did not take the snapshot, and the table is then given up. With A
    // and B joined and A turned down, B is shown; with A alone, the scene is unloaded.
    if (HoldemDataManager::Instance().SetTableInfo(event.pack)) return;

    auto& tables = HoldemTableManager::Instance();
    tables.RemoveTable(event.tid, true);
    // Read after the removal, so it cannot name the table just dropped. It is empty when no table
    // is left.
    const QString first = tables.TIDList().value(0);
    first.isEmpty() ? UnLoadGame() : MoveTable(first);
}

}  // namespace Corvane
