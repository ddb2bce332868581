/*
 * Keeps two tournament controls in step with the table on screen. The add-on button appears and
 * disappears with the player's play state, and its popup sells the chips. The rank label starts
 * from placeholders once the table's info is in. Requests then go out through HoldemMain, and each
 * reply comes back as a callback that rewrites the label. Sign-in starts the repeated asking
 * again, and a lost connection stops it.
 */
#include "screens/holdem/tournament/tournament_buttons.h"

#include "data/channels/channel_info.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/session/membership_manager.h"
#include "flow/session/sequence.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/game.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;

constexpr double kFirstRankDelay = 60;
constexpr double kRankInterval = 10;

void AskForRank() {
    HoldemMain::Instance()->OnClickMyRank();
}

}  // namespace

// ---- Addon

void Addon::Start() {
    Model().OnChangePlayState.Add(this, &Addon::OnChangePlayState);
    OnChangePlayState();
}

void Addon::OnChangePlayState() {
    SetActive(Model().MyPlayState() == GameDefine::PlayState::AddOn && Model().IsActivateAddon());
}

void Addon::OnClick() {
    if (Model().IsAway()) GAME::HOLDEM::ResoveEmptyGame::Instance().Send(Model().TID, false);
    Popup* popup = ShowPopupWith("PopupInGameAddChip", {{"isPopupRebuy", false}});
    // Moving on to the next table waits until the popup has closed, whether the player bought or
    // let the time run out.
    popup->OnHideFinished.Add(this, [] { GameManager::Instance().MoveNextTable(); });
}

// ---- TournamentMyRankBtn

void TournamentMyRankBtn::Start() {
    using Self = TournamentMyRankBtn;
    MembershipManager::Instance().Callback().AddCallback("OnAuth", this, &Self::StartAsking);
    MembershipManager::Instance().Callback().AddCallback("OnDestory", this, &Self::StopAsking);
    Sequence::Instance().Callback().AddCallback("OnDisconnectedFromServer", this, &Self::StopAsking);
    SequenceGame::Instance().Callback().AddCallback("OnTournamentMyChipRank", this, &Self::OnTournamentMyChipRank);
    TableWidget::Start();
}

void TournamentMyRankBtn::OnSetTableInfoCompleted() {
    SetActive(Model().IsTournamentChannel());
    // Until a reply comes, the total is the count of registrations; an observer gets a dash
    // instead.
    SetRank("-", Model().IsObserver()
                     ? "-"
                     : QString::number(DataPool::ChannelInfo::Instance().GetMTTRegCount(Model().MTT_ID)));
    AskForRank();
    StartAsking();
}

void TournamentMyRankBtn::StartAsking() {
    // Cancelling first keeps a single cycle however often this is called, and also ends the old
    // one when the new table is no tournament or is merely watched.
    StopAsking();
    if (!Model().IsTournamentChannel() || Model().IsObserver()) return;
    // The first repeat comes after 60 seconds, then one every 10; the immediate request is made by
    // OnSetTableInfoCompleted.
    InvokeRepeating("AskForRank", kFirstRankDelay, kRankInterval, AskForRank);
}

void TournamentMyRankBtn::OnTournamentMyChipRank(const Json& data) {
    if (!Model().IsTournamentChannel()) return;
    SetRank(ConvertTo<QString>(Optional(data, "rank")), ConvertTo<QString>(Optional(data, "total")));
}

void TournamentMyRankBtn::SetRank(const QString& rank, const QString& total) {
    label = Format(MyRankFormat, rank, total);
}

void TournamentMyRankBtn::OnClick() {
    AskForRank();
    ShowPopupWith("PopupTournament", {{"mttID", Model().MTT_ID}});
}

}  // namespace Corvane::Holdem
