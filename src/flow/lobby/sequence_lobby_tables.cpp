/*
 * Carries the player from a channel to a seat and passes channel and table replies on to the
 * lobby's listeners. An accepted OnJoinChannel leads straight to JoinTable while reconnecting;
 * otherwise it either reports to the listeners or sends WaitTable. The push handled by
 * OnNotiSelTable then stores the channel and table ids in GameManager and joins after a short
 * delay. JoinTable starts a named watchdog that the join reply cancels; if it runs out,
 * LeaveTableByNoResponse gives the table up.
 */
#include "data/channels/channel_info.h"
#include "data/lobby/gold_table_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "flow/game/game_manager.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "protocol/messages/account.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/user.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {
namespace {

using DataPool::ChannelInfo;
using SubType = NetCommon::HOLDEM_SUB_TYPE;

constexpr int kCreateTableFailedTerm = 147;
constexpr double kJoinDelay = 1;
// How long a join may go unanswered.
constexpr double kJoinPatience = 4;
constexpr double kRestorePatience = 2;

// The name is the key under which JoinTable schedules the watchdog and by which the reply handlers
// cancel it, so it has to come from here in each place. The two kinds of table have separate
// names, so a reply to one join leaves the other's watchdog running.
const char* WatchdogName(bool isSitGo) {
    return isSitGo ? "SitGoLeaveTableByNoResponse" : "LeaveTableByNoResponse";
}

bool NamesSitGo(const Json& data) {
    return FieldOf<SubType>(data, "sub_type") == SubType::sitGo;
}

void OnGetChannelStateList(const Json& data) {
    ChannelInfo::Instance().UpdateHoldemChannelInfo(data.at("list"), false);
}

void OnTableListInChannel(const Json& data) {
    DataPool::GoldTableInfo::Instance().SetGoldTableList(DataPool::LobbyState::Instance().GoldLobbyGameType,
                                                         data.at("group"));
}

// A refusal, or results that are not an array, still reaches GoldTableInfo as a null Json instead
// of being skipped.
void OnTableResults(const Json& reply) {
    const Json& results = Optional(DataOf(reply), "results");
    DataPool::GoldTableInfo::Instance().SetBaccaratTableResults(!IsRefused(reply) && results.is_array() ? results
                                                                                                        : Json());
}

// Only a refusal is handled here; after a success the loading indicator is left as it is.
void OnCreateTable(const Json& reply) {
    if (!IsRefused(reply)) return;
    CommonUtil::HideLoading();
    ShowCommonPopup(kCreateTableFailedTerm);
}

}  // namespace

void SequenceLobby::ListenForTables() {
    const Replies replies(this);
    replies.OnData<LOBBY::GetChannelList>("OnGetChannelList", &SequenceLobby::OnGetChannelList);
    replies.OnData<LOBBY::GetChannelStateList>("OnGetChannelStateList", OnGetChannelStateList);
    replies.On<LOBBY::JoinChannel>("OnJoinChannel", &SequenceLobby::OnJoinChannel);
    replies.On<LOBBY::LeaveChannel>("OnLeaveChannel",
                                    [this](const Json&) { Callback().RaiseCallback("OnLeaveChannel"); });
    // The reply itself is not used: the table is named by the NotiSelTable push.
    replies.On<LOBBY::WaitTable>("OnWaitTable", [](const Json&) {});
    replies.OnData<LOBBY::NotiSelTable>("OnNotiSelTable", &SequenceLobby::OnNotiSelTable);
    // The watchdog guards against silence only, so a refused join cancels it just as an accepted
    // one does.
    replies.On<LOBBY::JoinTable>("OnJoinTable", [this](const Json&) { CancelInvoke(WatchdogName(false)); });
    replies.On<LOBBY::SitGoJoinTable>("OnSitGoJoinTable", [this](const Json&) { CancelInvoke(WatchdogName(true)); });

    replies.OnData<LOBBY::TableListInChannel>("OnTableListInChannel", OnTableListInChannel);
    replies.On<LOBBY::TableResults>("OnTableResults", OnTableResults);
    replies.On<LOBBY::CreateTable>("OnCreateTable", OnCreateTable);
    replies.On<LOBBY::WaitMoveTable>("OnWaitMoveTable", [this](const Json& reply) {
        Callback().RaiseCallback("OnWaitMoveTable", !IsRefused(reply));
    });
    replies.OnAwaitedData<USER::GetGameTableInfo>(
        "OnGetGameTableInfo", [this](const Json& data) { Callback().RaiseCallback("OnGetGameTableInfo", data); });
}

void SequenceLobby::OnGetChannelList(const Json& data) {
    ChannelInfo::Instance().SetHoldemChannelInfo(FieldOf<SubType>(data, "sub_type"), data.at("list"));
    Callback().RaiseCallback("OnGetChannelList", Optional(data, "sub_type"));
}

void SequenceLobby::OnJoinChannel(const Json& reply) {
    auto& game = GameManager::Instance();
    if (IsRefused(reply)) {
        CommonUtil::HideLoading();
        // While reconnecting, a refusal is reported twice: first as a failed reconnect, then as a
        // failed channel join.
        if (game.IsReconnectGame()) Callback().RaiseCallback("OnReconnectTable", false);
        return Callback().RaiseCallback("OnJoinChannel", false);
    }

    const Json& data = DataOf(reply);
    const auto cid = FieldOf<QString>(data, "channelUid");
    // This returns before SetCID, so a reconnect leaves the game's stored ids alone. That is why
    // LeaveTableByNoResponse has to ask for ReconnectTID separately.
    if (game.IsReconnectGame()) return JoinTable(NamesSitGo(data), cid, game.ReconnectTID(), kRestorePatience);

    game.SetCID(cid);
    if (ChannelInfo::Instance().IsGoldChannel(cid.toUInt())) {
        // There the player picks or opens the table.
        Callback().RaiseCallback("OnJoinChannel", true);
    } else if (IsDirectJoinTable) {
        // WaitTable is not sent in this case, and the callback goes out without the argument that
        // the gold channel passes.
        Callback().RaiseCallback("OnJoinChannel");
    } else {
        LOBBY::WaitTable::Instance().Send(cid);
    }
}

void SequenceLobby::OnNotiSelTable(const Json& data) {
    // No table is ready yet; another push will name one.
    if (Optional(data, "tid").is_null()) return;
    GameManager::Instance().SetCID(FieldOf<QString>(data, "cid"));
    GameManager::Instance().SetTID(FieldOf<QString>(data, "tid"));

    // The ids are read from GameManager when the delay ends, not when the push arrives, whereas
    // isSitGo is captured from the push itself.
    Invoke("JoinTable", kJoinDelay, [this, isSitGo = NamesSitGo(data)] {
        auto& game = GameManager::Instance();
        ACCOUNT::GetLoseChipInfo::Instance().Send();
        if (isSitGo && DataPool::MyInfo::Instance().IsInGame()) game.MoveTable();
        JoinTable(isSitGo, game.CID(), game.TID(), kJoinPatience);
    });
}

void SequenceLobby::JoinTable(bool isSitGo, const QString& cid, const QString& tid, double patience) {
    // The watchdog is set before the request goes out, so that the reply finds it there to cancel.
    Invoke(WatchdogName(isSitGo), patience, [this, isSitGo] { LeaveTableByNoResponse(isSitGo); });
    isSitGo ? LOBBY::SitGoJoinTable::Instance().Send(cid, tid) : LOBBY::JoinTable::Instance().Send(cid, tid);
}

// The leave goes out first, for the table that was being joined. After that a reconnect is
// reported as failed, while a normal join moves back to the table that HoldemDataManager still
// holds.
void SequenceLobby::LeaveTableByNoResponse(bool isSitGo) {
    auto& game = GameManager::Instance();
    const QString tid = game.IsReconnectGame() ? game.ReconnectTID() : game.TID();
    isSitGo ? LOBBY::SitGoLeaveTable::Instance().Send(tid) : LOBBY::LeaveTable::Instance().Send(tid);
    if (game.IsReconnectGame()) {
        Callback().RaiseCallback("OnReconnectTable", false);
    } else {
        game.MoveTable(HoldemDataManager::Instance().TID);
    }
}

// Cancels both kinds, so the caller need not know which join is under way.
void SequenceLobby::CancelJoinWatchdogs() {
    CancelInvoke(WatchdogName(false));
    CancelInvoke(WatchdogName(true));
}

}  // namespace Corvane
