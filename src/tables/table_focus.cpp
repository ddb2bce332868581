/*
 * Holds which channel, table and hand are on screen, and tells listeners when the table, hand or
 * observer count changes. The newest TableFocus registers itself as the current one and connects
 * the RequestContext to it; with none registered, Current() falls back on an IdleFocus that
 * ignores moves. The table id is also written to the preferences, where LastTID finds it in a
 * later run.
 */
#include "tables/table_focus.h"

#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "platform/preferences.h"
#include "protocol/request_context.h"

namespace Corvane {
namespace {

using NetCommon::GAME_TYPE;

class IdleFocus : public TableFocus, public SingleInstance<IdleFocus> {
    void MoveTable(const QString&) override {}
};

QString LastTIDKey() {
    return CommonUtil::GetPlayerPrefsKey("LastTID");
}

GAME_TYPE GameTypeOf(const QString& cid) {
    // A known channel states its own game; for an unknown one the open lobby tab decides.
    if (const auto channel = DataPool::ChannelInfo::Instance().GetChannelInfo(cid)) return channel->GameType;
    const bool onBaccaratTab =
        DataPool::LobbyState::Instance().CurrentTab == NetCommon::HOLDEM_SUB_TYPE::baccarrat_gold;
    return onBaccaratTab ? GAME_TYPE::baccarat : GAME_TYPE::holdem;
}

}  // namespace

TableFocus& TableFocus::Current() {
    return current_ ? *current_ : IdleFocus::Instance();
}

TableFocus::TableFocus() {
    current_ = this;
    auto& context = RequestContext::Instance();
    // Both callbacks look up Current() when called instead of capturing this, so they follow a
    // newer focus and don't dangle.
    context.tid = [] { return Current().TID(); };
    context.OnEnteringTournament.Add(&context, [] { Current().IsEntringTournament = true; });
}

TableFocus::~TableFocus() {
    // An older focus destroyed after a newer one has registered must not unregister it.
    if (current_ == this) current_ = nullptr;
}

void TableFocus::SetCID(const QString& cid) {
    cid_ = cid;
    if (cid_.isEmpty()) return;
    GameType = GameTypeOf(cid_);
    Debug::LogFormat("GameType: {0}", GameType);
}

void TableFocus::SetTID(const QString& tid) {
    Debug::Log("GameManager Set TID tid: " + tid_ + " value: " + tid);
    tid_ = tid;
    // Stored before the event, so a handler that asks LastTID gets the new table.
    Preferences::Instance().SetString(LastTIDKey(), tid_);
    OnUpdateTID.Raise();
}

QString TableFocus::LastTID() {
    return Preferences::Instance().GetString(LastTIDKey());
}

void TableFocus::SetHandID(const QString& handID) {
    handID_ = handID;
    OnUpdateHandID.Raise(handID_);
}

void TableFocus::SetObserverCount(int32_t count) {
    observerCount_ = std::max(count, 0);
    OnUpdateObserverCount.Raise(observerCount_);
}

void TableFocus::UpdateOberserverCount(int32_t seatedCount) {
    Debug::LogFormat("UpdateOberserverCount TotalTableUser: {0} sitdownPlayer: {1}", TotalTableUser, seatedCount);
    // The total may lag behind the seats: 9 users with 6 seated give 3 observers, 5 with 6 give 0,
    // not -1.
    SetObserverCount(std::max(TotalTableUser, seatedCount) - seatedCount);
}

}  // namespace Corvane
