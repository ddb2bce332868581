/*
 * Turns the replies about joining and leaving tables into focus changes, scene loads, popups and
 * hub events. A successful join sets the focus first and then, if no table scene is open, loads
 * one. A refused join is first offered to a pending re-entry, and only without one is it undone
 * and explained to the player. While a re-entry runs, GameManager owns the focus and the scene, so
 * the success paths leave both alone and still raise their events for ring and sit-and-go tables,
 * but not for friend tables.
 */
#include "flow/game/sequence_game.h"

#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "flow/game/game_manager.h"
#include "flow/replies.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;
using NetError::CODE;
using SubType = NetCommon::HOLDEM_SUB_TYPE;

constexpr int kJoinFailedTerm = 124;
constexpr int kOtherAccountInSitGoTerm = 125;
constexpr int kOtherAccountAtTableTerm = 126;
constexpr int kFriendJoinFailedTerm = 134;
constexpr int kBalanceTooLowTerm = 135;
constexpr int kMinimumBalanceTerm = 136;
constexpr int kBuyInTerm = 137;

/// Each run of refusals stands for a run of friend channels: four with a buy-in, then one that follows the balance.
struct BuyInRefusals {
    // The codes after this one belong, in order, to the channels after firstChannel.
    CODE first;
    int32_t firstChannel;
};
constexpr BuyInRefusals kBuyInRefusals[]{{CODE::NOT_ENOUGH_CHANNEL_BUYIN_1, 10501},
                                         {CODE::NOT_ENOUGH_GOLD_CHANNEL_BUYIN_1, 10701}};
// Offsets 0 to 3 from the first code are channels with a buy-in; offset 4 is the one that follows
// the balance.
constexpr int32_t kChannelsWithBuyIn = 4;

bool IsInGame() {
    return DataPool::MyInfo::Instance().IsInGame();
}

void Focus(const Json& table) {
    GameManager::Instance().SetCID(FieldOf<QString>(table, "cid"));
    GameManager::Instance().SetTID(FieldOf<QString>(table, "tid"));
}

void JoinTableSuccess(const Json& data) {
    auto& game = GameManager::Instance();
    // ReconnectTable has already set the focus where it should move, and the snapshot reports the
    // join as done.
    if (game.IsReconnectGame()) return;
    Focus(data);
    // An open scene takes the new table from its snapshot.
    if (!IsInGame()) game.LoadGame(FieldOf<uint16_t>(data, "cid") < CommonDefine::BACCARAT_CHANNEL_START);
}

/// The list that offered the refused table is out of date.
void ForgetRefusedTable() {
    GameManager::Instance().SetTID({});
    GameManager::Instance().SetCID({});
    // The list is requested by the lobby tab's channel, as the focus has just been emptied. The
    // other tabs request nothing.
    const SubType tab = DataPool::LobbyState::Instance().CurrentTab;
    if (tab == SubType::free_ring || tab == SubType::baccarrat_gold) {
        LOBBY::TableListInChannel::Instance().Send(DataPool::ChannelInfo::Instance().GetCID(tab));
    }
}

QString BuyInText(int32_t cid) {
    // A buy-in of zero or less gives an empty text, so the message then shows its label without an
    // amount.
    const int64_t buyIn = DataPool::ChannelInfo::Instance().GetChannelBuyin(QString::number(cid));
    return buyIn > 0 ? CommonUtil::ConvertChipToString(buyIn) : QString();
}

// The distance from a run's first code gives the channel. Two above NOT_ENOUGH_CHANNEL_BUYIN_1 is
// channel 10503 and its buy-in is shown; four above shows the minimum balance instead. Codes
// outside both runs get the general text.
QString FriendJoinFailure(CODE error) {
    for (const auto& [first, firstChannel] : kBuyInRefusals) {
        // Computed in 64 bits and signed, so that a code below the run's first gives a negative
        // offset, which the next line skips.
        const int64_t offset = int64_t{ToNumber(error)} - ToNumber(first);
        if (offset < 0 || offset > kChannelsWithBuyIn) continue;
        const bool hasBuyIn = offset < kChannelsWithBuyIn;
        return Format("{0}\n\n{1} {2} ", GetTranslationCommon(kBalanceTooLowTerm),
                      GetTranslationCommon(hasBuyIn ? kBuyInTerm : kMinimumBalanceTerm),
                      hasBuyIn ? BuyInText(firstChannel + static_cast<int32_t>(offset))
                               : QString::number(CommonDefine::Min_Limit));
    }
    return GetTranslationCommon(kFriendJoinFailedTerm);
}

// Only this one refusal gets a popup here; other replies pass without effect.
void OnSitTable(const Json& reply) {
    if (ErrorOf(reply) == CODE::ANOTHER_ACCOUNT_INGAME_EXIST) ShowCommonPopup(kOtherAccountAtTableTerm);
}

void OnFriendGameCreate(const Json& reply) {
    if (IsRefused(reply)) return CommonUtil::HideLoading();
    // The creator joins their own game with the password from the reply. The loading indicator is
    // left alone here, since the join is still to be answered.
    FRIEND::GameJoin::Instance().Send(FieldOf<QString>(DataOf(reply), "pass"), false);
}

}  // namespace

void SequenceGame::Awake() {
    GameManager::Instance().Init();
    ListenForTables();
    ListenForTournaments();
    ListenForTournamentLists();
}

void SequenceGame::ListenForTables() {
    using enum TableKind;
    const Replies replies(this);
    replies.On<LOBBY::JoinTable>("OnJoinTable", [this](const Json& reply) { OnJoinTable(Ring, reply); });
    replies.On<LOBBY::SitGoJoinTable>("OnSitGoJoinTable", [this](const Json& reply) { OnJoinTable(SitGo, reply); });
    replies.On<LOBBY::LeaveTable>("OnLeaveTable", [this](const Json& reply) { OnLeaveTable(Ring, reply); });
    replies.On<LOBBY::SitGoLeaveTable>("OnSitGoLeaveTable", [this](const Json& reply) { OnLeaveTable(SitGo, reply); });
    // Ignored away from a table, where there is no scene to tell.
    replies.On<LOBBY::StandUpTable>("OnStandUpTable", [this](const Json&) {
        if (IsInGame()) Callback().RaiseCallback("OnStandUpTable");
    });
    replies.On<GAME::SitTable>("OnSitTable", OnSitTable);
    replies.On<FRIEND::GameCreate>("OnFriendGameCreate", OnFriendGameCreate);
    replies.On<FRIEND::GameJoin>("OnFriendGameJoin", &SequenceGame::OnFriendGameJoin);
}

// GameManager listens for this event and goes on to the next table of its list. Callers stop when
// this returns true, which is what keeps popups away during a re-entry.
bool SequenceGame::ReportFailedReentry() {
    if (!GameManager::Instance().IsReconnectGame()) return false;
    Callback().RaiseCallback("OnReconnectTable", false);
    return true;
}

void SequenceGame::OnJoinTable(TableKind kind, const Json& reply) {
    if (IsRefused(reply)) return JoinTableFail(kind, reply);
    // An accepted reply without data names no table, so neither the focus nor the listeners hear
    // of it.
    if (DataOf(reply).is_null()) return;
    JoinTableSuccess(DataOf(reply));
    if (kind == TableKind::SitGo) {
        Callback().RaiseCallback("OnSitGoJoinTable", true);
    } else {
        Callback().RaiseCallback("OnJoinTable", reply);
    }
}

// Undoes a join that was refused: at a table the focus goes back to the one on screen, in the
// lobby it is emptied once the popup is closed.
void SequenceGame::JoinTableFail(TableKind kind, const Json& reply) {
    if (ReportFailedReentry()) return;
    CommonUtil::HideLoading();
    // The focus already names the refused table.
    if (IsInGame()) GameManager::Instance().MoveTable(HoldemDataManager::Instance().TID);

    const bool isSitGo = kind == TableKind::SitGo;
    // This refusal has its own text, which differs for a sit-and-go; the others share the general
    // one.
    const ErrorTerm terms[]{
        {CODE::ANOTHER_ACCOUNT_INGAME_EXIST, isSitGo ? kOtherAccountInSitGoTerm : kOtherAccountAtTableTerm}};
    // The callback asks again whether the player is at a table, because that may have changed
    // while the popup was open. It captures this and runs later, hence WhileAlive.
    ShowCommonPopup(TermFor(reply, terms, kJoinFailedTerm), WhileAlive([this, isSitGo] {
                        if (!IsInGame()) return ForgetRefusedTable();
                        if (isSitGo) Callback().RaiseCallback("OnSitGoJoinTable", false);
                    }));
}

void SequenceGame::OnLeaveTable(TableKind kind, const Json& reply) {
    const bool isSitGo = kind == TableKind::SitGo;
    // A refused sit-and-go leave ends here, whereas a refused ring leave at a table is still
    // passed on for its listeners to judge.
    if (!IsInGame() || (isSitGo && IsRefused(reply))) return CommonUtil::HideLoading();
    // The table is taken out of the registry before the event is raised, so listeners already find
    // it gone.
    if (const Json& data = DataOf(reply); !data.is_null()) {
        HoldemTableManager::Instance().RemoveTable(FieldOf<QString>(data, "tid"), true);
    }
    Callback().RaiseCallback(isSitGo ? "OnSitGoLeaveTable" : "OnLeaveTable", reply);
}

void SequenceGame::OnFriendGameJoin(const Json& reply) {
    if (IsRefused(reply)) {
        if (ReportFailedReentry()) return;
        CommonUtil::HideLoading();
        CommonUtil::ShowPopupOneButton(FriendJoinFailure(ErrorOf(reply)));
        return;
    }

    const Json& data = reply.at("data");
    const Json& table = data.at("info");
    // Stored before the re-entry check, so the password is kept for a table that is re-entered as
    // well.
    HoldemTableManager::Instance().TablePass.Set(FieldOf<QString>(table, "tid"), FieldOf<QString>(data, "pass"));
    // The snapshot, not this reply, tells GameManager that the join succeeded.
    if (GameManager::Instance().IsReconnectGame()) return;

    // The tab comes first: it settles the game type of a channel that is not listed.
    const bool isInLobby = DataPool::MyInfo::Instance().Location() == CommonDefine::Location::Lobby;
    if (isInLobby) DataPool::LobbyState::Instance().CurrentTab = SubType::friend_;
    Focus(table);
    // At a table no scene is loaded: the focus has been moved and the open scene stays.
    if (isInLobby) GameManager::Instance().LoadGame(true);
    Callback().RaiseCallback("OnFriendGameJoin", data);
}

}  // namespace Corvane
