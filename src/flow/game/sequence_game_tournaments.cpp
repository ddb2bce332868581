/*
 * Takes a tournament entry from its reply to a seat, and deals with rebuys, add-ons, watching,
 * leaving and cancellation. An entry reply is refused, accepted without a seat, or seated. Without
 * a seat the request is repeated after a delay up to a limit; with one, the player goes to the
 * table through the registry or a scene load, unless a re-entry is pending and GameManager does
 * the moving. Failures are reported to that re-entry first and to the player only without one. The
 * list replies mostly just fill the rank and table data.
 */
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_rank_info.h"
#include "data/tournament/tournament_table_info.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/open_popups.h"
#include "flow/replies.h"
#include "protocol/messages/tournament.h"
#include "protocol/network_manager.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using namespace TOURNAMENT;
using CommonUtil::GetTranslationCommon;
using DataPool::ChannelInfo;
using DataPool::MyInfo;
using GameDefine::SeatNum;

constexpr int kNoSeatTerm = 124;
constexpr int kChipsAddedTerm = 132;
constexpr int kCancelledTerm = 133;
constexpr double kEntryRetryDelay = 3;
constexpr double kCancelNoticeTime = 60;

/// A rebuy or an add-on.
struct ChipPurchase {
    // Text numbers for the two outcomes, passed to ShowCommonPopup and GetTranslationCommon.
    int refusedTerm;
    int boughtTerm;
    // Points at the counter of the player's registration that belongs to this kind of purchase. It
    // goes up by one with each accepted purchase, whatever its name suggests.
    uint32_t DataPool::MyTournamentInfo::*taken;
};
constexpr ChipPurchase kRebuy{128, 129, &DataPool::MyTournamentInfo::RemainRebuyCnt};
constexpr ChipPurchase kAddOn{130, 131, &DataPool::MyTournamentInfo::RemainAddonCnt};

// Shared by rebuy and add-on, which differ only in their texts and their counter. The amount shown
// is the tournament's starting chips in both cases.
void OnChipPurchase(const ChipPurchase& purchase, const Json& reply) {
    CommonUtil::HideLoading();
    if (IsRefused(reply)) {
        ShowCommonPopup(purchase.refusedTerm);
        return;
    }
    if (DataOf(reply).is_null()) return;

    auto& channels = ChannelInfo::Instance();
    const auto mttID = FieldOf<uint32_t>(DataOf(reply), "mtt_id");
    const QString chips = CommonUtil::GroupedNumber(channels.GetMTTStartChip(mttID));
    CommonUtil::ShowPopupOneButton(GetTranslationCommon(purchase.boughtTerm) + '\n' +
                                   Format(GetTranslationCommon(kChipsAddedTerm), chips));
    // Without a registration for the tournament the player is still told of the chips, but nothing
    // is counted.
    if (auto* registration = channels.RegisteredTournamentInfo.Find(mttID)) ++(registration->*purchase.taken);
}

void OnTournamentRebuy(const Json& reply) {
    OnChipPurchase(kRebuy, reply);
}

void OnTournamnetAddOn(const Json& reply) {
    // The offer stands.
    if (IsRefused(reply)) HoldemDataManager::Instance().SetMyPlayState(GameDefine::PlayState::AddOn);
    OnChipPurchase(kAddOn, reply);
}

bool IsAtHoldemTable() {
    return MyInfo::Instance().IsInGame() && GameManager::Instance().IsGameTypeHoldem();
}

// MTT_ID alone is not enough: the player must also be in a table scene whose table is a
// tournament's.
bool IsOnScreen(uint32_t mttID) {
    const auto& onScreen = HoldemDataManager::Instance();
    return MyInfo::Instance().IsInGame() && onScreen.IsTournamentChannel() && onScreen.MTT_ID == mttID;
}

void GoToSeat(uint32_t mttID, const QString& tid, SeatNum seatNum) {
    // At a Hold'em table the registry takes the new table in beside the others and no scene is
    // loaded.
    if (IsAtHoldemTable()) return HoldemTableManager::Instance().TournamentEnter(mttID, tid);

    // The model learns the seat and the tournament, and the focus its table, before any scene
    // starts loading.
    HoldemDataManager::Instance().MySeatNum = seatNum;
    HoldemDataManager::Instance().MTT_ID = mttID;
    auto& game = GameManager::Instance();
    game.SetCID(QString::number(mttID));
    game.SetTID(tid);
    game.GameType = NetCommon::GAME_TYPE::holdem;
    // A player who is in a game at this point is at a table that is not Hold'em, so the scene has
    // to be replaced, not just opened.
    MyInfo::Instance().IsInGame() ? game.ReloadGame(true) : game.LoadGame(true);
}

// Tournament tables are registered under the tournament's id as text. The result is empty when the
// player has no table there.
QString JoinedTableOf(uint32_t mttID) {
    return HoldemTableManager::Instance().GetTID(QString::number(mttID), true);
}

void LeaveCancelledTournament(uint32_t mttID) {
    // Requested in any case; the leave below is sent only from a table scene and only if a table
    // of that tournament is joined.
    TournamentMyInfo::Instance().Send();
    const QString tid = JoinedTableOf(mttID);
    if (!MyInfo::Instance().IsInGame() || tid.isEmpty()) return;
    CommonUtil::ShowLoading();
    TournamentLeave::Instance().Send(mttID, tid);
}

/// The focus has named the table since it was asked for.
void OnWatchRefused() {
    CommonUtil::HideLoading();
    auto& game = GameManager::Instance();
    // The model still holds the table on screen, so its id leads the focus back. In the lobby
    // there is no such table and the focus is emptied.
    if (MyInfo::Instance().IsInGame()) return game.MoveTable(HoldemDataManager::Instance().TID);
    game.SetCID({});
    game.SetTID({});
}

void OnTournamentObserverEnter(const Json& reply) {
    // A refusal is handled before the data is looked at, because the focus has to be put right
    // even when the reply carries none.
    if (IsRefused(reply)) return OnWatchRefused();
    // At a table, the watched one joins the others with its snapshot.
    if (!DataOf(reply).is_null() && MyInfo::Instance().Location() == CommonDefine::Location::Lobby) {
        GameManager::Instance().LoadGame(true);
    }
}

/// The lists do not name their tournament: it is the one that the player is looking at.
uint32_t ListedTournament() {
    const auto popup = OpenPopups::Tournament();
    // An open tournament popup wins over the table on screen.
    return popup ? popup->MTTID : HoldemDataManager::Instance().MTT_ID;
}

}  // namespace

void SequenceGame::ListenForTournaments() {
    const Replies replies(this);
    // Handlers that must act on a refusal or on missing data take the whole reply; those added
    // with OnData read their fields straight from the data.
    replies.On<TournamentEnter>("OnTournamentEnter", &SequenceGame::OnTournamentEnter);
    replies.On<TournamentRebuy>("OnTournamentRebuy", OnTournamentRebuy);
    replies.On<TournamentAddOn>("OnTournamnetAddOn", OnTournamnetAddOn);
    replies.OnData<TournamentLeave>("OnTournamentLeave", &SequenceGame::OnTournamentLeave);
    replies.OnData<TournamentNotiStart>("OnTournamentNotiStart", &SequenceGame::OnTournamentNotiStart);
    replies.OnData<TournamentNotiCancel>("OnTournamentNotiCancel", &SequenceGame::OnTournamentNotiCancel);
    replies.On<TournamentObserverEnter>("OnTournamentObserverEnter", OnTournamentObserverEnter);
    replies.OnData<TournamentObserverLeave>("OnTournamentObserverLeave", &SequenceGame::OnTournamentObserverLeave);
    NetworkManager::Instance().OnMaintenanceBlock.Add(this, &SequenceGame::OnMaintenanceBlock);
}

void SequenceGame::ListenForTournamentLists() {
    using DataPool::TournamentRankInfo;
    using DataPool::TournamentTableInfo;
    const Replies replies(this);
    replies.On<TournamentPrizeAmount>("OnTournamentPrizeAmount", [](const Json&) {});
    replies.OnData<TournamentChipRankList>("OnTournamentChipRankList", [](const Json& data) {
        TournamentRankInfo::Instance().SetTournamentRankList(ListedTournament(), data);
    });
    replies.OnData<TournamentRegUserList>("OnTournamentRegUserList", [](const Json& data) {
        TournamentRankInfo::Instance().SetTournamentRegUserList(ListedTournament(), data);
    });
    replies.OnData<TournamentMyChipRank>("OnTournamentMyChipRank", [this](const Json& data) {
        Callback().RaiseCallback("OnTournamentMyChipRank", data);
    });
    replies.OnData<TournamentTableList>("OnTournamentTableList", [](const Json& data) {
        TournamentTableInfo::Instance().SetTournamentTableList(data);
    });
    replies.OnData<TournamentGetPlayerTID>(
        "OnTournamentGetPlayerTID", [](const Json& data) { TournamentTableInfo::Instance().SetPlayerTID(data); });
    replies.OnAwaitedData<TournamentLobbyTablePlayerList>("OnTournamentLobbyTablePlayerList", [](const Json& data) {
        TournamentTableInfo::Instance().SetTablePlayerList(data);
    });
    replies.OnData<TournamentShotClockInfo>("OnTournamentShotClockInfo", [](const Json& data) {
        // Both need the counts: the model for the table on screen, the registry for the joined
        // tables.
        HoldemDataManager::Instance().SetShotClockCount(data);
        HoldemTableManager::Instance().SetShotClockCount(data);
    });
}

void SequenceGame::OnMaintenanceBlock(NetEvent::STOC stoc) {
    // A blocked request gets the same treatment as a refused one, so the focus does not stay on a
    // table that cannot be watched.
    if (stoc == STOC::S_TMT_OPSERVER_ENTER) OnWatchRefused();
    if (stoc == STOC::S_TOURNAMENT_ENTER) {
        GameManager::Instance().IsEntringTournament = false;
        // The result does not matter here: outside a re-entry the call does nothing.
        ReportFailedReentry();
    }
}

void SequenceGame::OnTournamentEnter(const Json& reply) {
    if (IsRefused(reply)) return OnEntryRefused();
    // Counts accepted replies until one brings a seat. With Max_Retry at 5, the first four without
    // a seat each lead to another request and the fifth gives up.
    ++retryCount_;
    TournamentEnterError = false;
    const Json& data = DataOf(reply);
    if (data.is_null()) return;

    const Json& playerInfo = data.at("playerInfo");
    const auto seatNum = FieldOf<SeatNum>(playerInfo, "seatNum");
    // NOTSEATED and the values below it all mean that no seat has been given yet.
    if (seatNum <= SeatNum::NOTSEATED) return OnEntryWithoutSeat(playerInfo);

    retryCount_ = 0;
    GameManager::Instance().IsEntringTournament = false;
    MyInfo::Instance().ENTER_MTT_ID = 0;
    const auto mttID = FieldOf<uint32_t>(playerInfo, "mtt_id");
    ChannelInfo::Instance().SetMyTournamentNick(mttID, FieldOf<QString>(playerInfo, "tmt_nick"));
    // In a re-entry ReconnectTable has set the focus and SendRestoreRequest has asked for the shot
    // clock, so neither is repeated. The event below is raised either way.
    if (!GameManager::Instance().IsReconnectGame()) {
        GoToSeat(mttID, FieldOf<QString>(playerInfo, "tid"), seatNum);
        TournamentShotClockInfo::Instance().Send(mttID);
    }
    Callback().RaiseCallback("OnTournamentEnter", data);
}

void SequenceGame::OnEntryRefused() {
    GameManager::Instance().IsEntringTournament = false;
    const auto& onScreen = HoldemDataManager::Instance();
    const bool isInGame = MyInfo::Instance().IsInGame();
    // Between two tables the indicator stays until the next snapshot.
    const bool isMoving = isInGame && onScreen.GameState() == GameDefine::GameState::MoveTable;
    if (!isMoving) CommonUtil::HideLoading();

    // The re-entry is asked first, so that it moves on to its next table wherever the player is.
    // After that, only a player at a tournament table who is not between two tables goes on to the
    // history request.
    if (ReportFailedReentry() || !isInGame || isMoving || !onScreen.IsTournamentChannel()) return;
    // Set before the history is requested, as the reply to that request is what makes
    // SequenceLobby report the error.
    TournamentEnterError = true;
    TournamentUserHist::Instance().Send();
}

void SequenceGame::OnEntryWithoutSeat(const Json& playerInfo) {
    if (retryCount_ < Max_Retry) {
        // The player's data is captured by copy, because the request goes out long after this
        // reply has been handled. IsEntringTournament is left as it is during the wait.
        Invoke("TournamentEnter", kEntryRetryDelay, [playerInfo] {
            TournamentEnter::Instance().Send(playerInfo.at("mtt_id"), FieldOf<uint16_t>(playerInfo, "re_entry_seq"));
        });
        return;
    }
    // Reset so that a later entry starts with its full number of tries.
    retryCount_ = 0;
    GameManager::Instance().IsEntringTournament = false;
    CommonUtil::HideLoading();
    if (!ReportFailedReentry()) ShowCommonPopup(kNoSeatTerm);
}

void SequenceGame::OnTournamentLeave(const Json& data) {
    const auto tid = FieldOf<QString>(data, "tid");
    // The registry drops the table before the event goes out, so listeners that choose the next
    // table do not find this one.
    HoldemTableManager::Instance().RemoveTable(tid, true);
    HoldemTableManager::Instance().RemoveShotClockCount(FieldOf<QString>(data, "mtt_id"));
    HoldemDataManager::Instance().IgnoreDestoryTableMsg = false;
    Callback().RaiseCallback("OnTournamentLeave", tid);
}

void SequenceGame::OnTournamentNotiStart(const Json& data) {
    const auto mttID = FieldOf<uint32_t>(data, "mtt_id");
    // Nothing is raised for the tournament that the player is already looking at.
    if (!IsOnScreen(mttID)) Callback().RaiseCallback("OnTournamentNotiStart", mttID);
}

// At a Hold'em table showing something else, the cancelled table is only flagged and queued for
// the focus. The popup is for the remaining cases: the lobby, a Baccarat table, or the cancelled
// tournament itself on screen.
void SequenceGame::OnTournamentNotiCancel(const Json& data) {
    const auto mttID = FieldOf<uint32_t>(data, "mtt_id");
    if (IsAtHoldemTable()) {
        auto& tables = HoldemTableManager::Instance();
        const QString tid = JoinedTableOf(mttID);
        // Flagged whether or not the table is on screen; a tournament without a joined table has
        // nothing to flag.
        if (const HoldemTablePtr table = tables.Item(tid)) table->RecvTournamentNotiCancel = true;
        if (!IsOnScreen(mttID)) {
            // The scene tells the player when it shows that table.
            if (tables.IsContainsCID(mttID)) tables.AddMoveNextTableList(tid, false);
            return;
        }
    }

    // The leave request hangs on the popup's callback, so the player reads the notice before the
    // table is given up.
    Popup* notice = ShowCommonPopup(kCancelledTerm, [mttID] { LeaveCancelledTournament(mttID); });
    // At a table the notice goes away by itself after this time; in the lobby it waits for the
    // player.
    if (MyInfo::Instance().IsInGame()) notice->HideAfter(kCancelNoticeTime);
    Callback().RaiseCallback("OnTournamentNotiCancel");
}

void SequenceGame::OnTournamentObserverLeave(const Json& data) {
    const auto tid = FieldOf<QString>(data, "tid");
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(tid);
    // A table that is no longer registered needs no removal, and no event is raised for it.
    if (!table) return Debug::Log("SequenceGame OnTournamentObserverLeave table tid: " + tid + " is null");
    // The player may have been seated at the table since.
    if (!table->IsTournamentChannel() || !table->IsTournamentObserver) return;
    // From here on the player is known to be only watching, so dropping the table costs them no
    // seat.
    HoldemTableManager::Instance().RemoveTable(tid, true);
    Callback().RaiseCallback("OnTournamentObserverLeave", tid);
}

}  // namespace Corvane
