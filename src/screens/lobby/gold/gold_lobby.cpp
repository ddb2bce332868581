/*
 * Keeps the choice between the two gold games in step with the shared LobbyState and carries out a
 * join in two steps. Every choice passes through ChooseGame, which updates the state, tells the
 * listeners and asks for the new list. The static queries fall back to Hold'em when no lobby is
 * active.
 */
#include "screens/lobby/gold/gold_lobby.h"

#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/lobby.h"
#include "screens/lobby/home_lobby.h"

namespace Corvane {

using DataPool::LobbyState;
using NetCommon::GAME_TYPE;
using NetCommon::HOLDEM_SUB_TYPE;

GAME_TYPE GoldLobby::GameType() {
    return IsActive() && Instance()->isBaccarat ? GAME_TYPE::baccarat : GAME_TYPE::holdem;
}

HOLDEM_SUB_TYPE GoldLobby::SubType() {
    return IsGameTypeHoldem() ? HOLDEM_SUB_TYPE::free_ring : HOLDEM_SUB_TYPE::baccarrat_gold;
}

void GoldLobby::RequestTableList() {
    LOBBY::TableListInChannel::Instance().Send(DataPool::ChannelInfo::Instance().GetCID(SubType()));
}

void GoldLobby::Awake() {
    HomeLobby::Instance()->OnGoldLobbyShown.Add(this, &GoldLobby::SetToggleOn);
}

void GoldLobby::OnDestroy() {
    LobbyState::Instance().GoldLobbyGameType = GAME_TYPE::holdem;
}

void GoldLobby::SetToggleOn() {
    const HOLDEM_SUB_TYPE tab = LobbyState::Instance().CurrentTab;
    // Any tab but gold Baccarat's means Hold'em, and ChooseGame then writes the matching tab back.
    ChooseGame(tab == HOLDEM_SUB_TYPE::baccarrat_gold);
    Debug::LogFormat("GoldLobby SetToggleOn {0} {1} {2}", tab, GameType(), IsGameTypeHoldem());
}

void GoldLobby::ChooseGame(bool baccarat) {
    // This comes first because GameType() and SubType(), used in all the steps below, read it.
    isBaccarat = baccarat;
    Debug::LogFormat("GoldLobby change {0}", GameType());
    LobbyState::Instance().GoldLobbyGameType = GameType();
    LobbyState::Instance().CurrentTab = SubType();
    OnChangeGameType.Raise(GameType());
    RequestTableList();
}

void GoldTableJoin::Begin(uint32_t cid, const QString& tid) {
    // Both are kept until the reply, since the table request goes out only then.
    cid_ = cid;
    tid_ = tid;
    CommonUtil::ShowLoading();
    // Registered before sending, so that the reply finds its handler.
    SequenceLobby::Instance().Callback().AddCallback("OnJoinChannel", this, &GoldTableJoin::OnJoinChannel);
    LOBBY::JoinChannel::Instance().Send(cid, false);
}

void GoldTableJoin::OnJoinChannel(const Json& success) {
    // Later replies answer somebody else's join.
    SequenceLobby::Instance().Callback().RemoveCallback("OnJoinChannel", this, &GoldTableJoin::OnJoinChannel);
    if (!CommonUtil::ConvertTo<bool>(success)) return;
    if (GoldLobby::IsActive()) LobbyState::Instance().CurrentTab = GoldLobby::SubType();
    LOBBY::JoinTable::Instance().Send(QString::number(cid_), tid_);
}

}  // namespace Corvane
