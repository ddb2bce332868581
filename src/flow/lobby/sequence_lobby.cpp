/*
 * Sets up the lobby's listeners and, once the player is authorised, requests what the lobby needs.
 * OnAuth sends the opening requests and starts a repeating timer for the tournament list.
 * OnDisconnectedFromServer stops that timer and the batched state run, so that the next OnAuth
 * begins afresh.
 */
#include "flow/lobby/sequence_lobby.h"

#include "flow/lobby/get_tournament_state_list.h"
#include "flow/session/membership_manager.h"
#include "flow/session/sequence.h"
#include "protocol/messages/common.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using SubType = NetCommon::HOLDEM_SUB_TYPE;

constexpr char kRefreshTournamentList[] = "RefreshTournamentList";
// 43,200 seconds, so twelve hours. It serves as the first delay too, because OnAuth has just asked
// for the list itself.
constexpr double kTournamentListInterval = 12 * 60 * 60;

void RequestTournamentsAnew() {
    // Requests that an earlier connection left unanswered would keep the list from ever counting as complete.
    TOURNAMENT::TournamentList::Instance().ResetSendCnt();
    TOURNAMENT::TournamentList::Instance().Send(SubType::gold_tournament);
}

}  // namespace

void SequenceLobby::Awake() {
    ListenForTables();
    ListenForTournaments();
    ListenForAccount();
    ListenForCoupons();
    MembershipManager::Instance().Callback().AddCallback("OnAuth", this, &SequenceLobby::OnAuth);
    Sequence::Instance().Callback().AddCallback("OnDisconnectedFromServer", this,
                                                &SequenceLobby::OnDisconnectedFromServer);
}

void SequenceLobby::GetChannelList(SubType subType) {
    if (NetCommon::IsTournament(subType)) {
        TOURNAMENT::TournamentList::Instance().Send(subType);
    } else {
        LOBBY::GetChannelList::Instance().Send(subType);
    }
}

void SequenceLobby::OnAuth() {
    TOURNAMENT::TournamentTemplateInfoList::Instance().Send();
    RequestTournamentsAnew();
    GetChannelList(SubType::free_ring);

    COMMON::BannerList::Instance().Send();
    COMMON::AnnounceList::Instance().Send(0);
    USER::MsgGetList::Instance().Send(0);
    GIFT::GiftList::Instance().Send();
    USER::AdBonusInfo::Instance().Send();

    // An OnAuth that follows another with no disconnect between them would otherwise leave two
    // timers running.
    CancelInvoke(kRefreshTournamentList);
    InvokeRepeating(kRefreshTournamentList, kTournamentListInterval, kTournamentListInterval,
                    [this] { RefreshTournamentList(); });
}

void SequenceLobby::OnDisconnectedFromServer() {
    CancelInvoke(kRefreshTournamentList);
    firstRecvTournamentMyInfo_ = false;
    // No reply will come to carry the run on, and ids left waiting there would make the next
    // Send() return without asking.
    GetTournamentStateList::Instance().EndRun();
}

void SequenceLobby::RefreshTournamentList() {
    // OnAuth makes the same request without raising this flag.
    refreshTournamentList_ = true;
    RequestTournamentsAnew();
}

}  // namespace Corvane
