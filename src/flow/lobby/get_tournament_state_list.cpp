/*
 * Asks for tournament states batch by batch, with the reply to one batch setting off the next.
 * Send() fills remaining_, Next sends its first ids and drops them, and OnTournamentStateList
 * comes back to Next after a pause until nothing remains: 120 ids go out as 50, 50 and 20. The
 * overloads that take ids send them at once and leave remaining_ alone.
 */
#include "flow/lobby/get_tournament_state_list.h"

#include "data/channels/channel_info.h"
#include "flow/lobby/sequence_lobby.h"
#include "protocol/messages/tournament.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

constexpr double kPauseBetweenBatches = 0.2;

}  // namespace

void GetTournamentStateList::Awake() {
    SequenceLobby::Instance().Callback().AddCallback("OnTournamentStateList", this,
                                                     &GetTournamentStateList::OnTournamentStateList);
    // A reply blocked for maintenance reaches no listener, yet it is the answer that the run waited for.
    NetworkManager::Instance().OnMaintenanceBlock.Add(this, [this](NetEvent::STOC stoc) {
        if (stoc == NetEvent::STOC::S_TOURNAMENT_STATE_LIST) EndRun();
    });
}

bool GetTournamentStateList::Send() {
    if (!remaining_.empty()) return true;
    remaining_ = DataPool::ChannelInfo::Instance().GetMTTIDS();
    if (remaining_.empty()) return false;
    Next();
    return true;
}

void GetTournamentStateList::Send(const std::vector<uint32_t>& mttIDs) {
    TOURNAMENT::TournamentStateList::Instance().Send(mttIDs);
}

void GetTournamentStateList::Send(uint32_t mttID) {
    Send(std::vector{mttID});
}

void GetTournamentStateList::EndRun() {
    remaining_.clear();
    // A Next still waiting out its pause would otherwise send an empty batch, or cut into the run
    // after this one.
    CancelInvoke();
}

void GetTournamentStateList::OnTournamentStateList() {
    if (!remaining_.empty()) Invoke("Next", kPauseBetweenBatches, [this] { Next(); });
}

void GetTournamentStateList::Next() {
    const auto end = remaining_.begin() + std::min(remaining_.size(), MaxSend);
    const std::vector batch(remaining_.begin(), end);
    remaining_.erase(remaining_.begin(), end);
    Send(batch);
}

}  // namespace Corvane
