/*
 * Keeps the tournament list, the player's registrations and the play history in step with the
 * server, and handles registering, cancelling and entering. The order of requests matters:
 * OnTournamentList stores the list before it asks for the registrations, because ReadRegistrations
 * drops those whose tournament is unknown. OnTournamentMyInfo then replaces the registrations,
 * rejoins tournaments on the first accepted reply, and lets a reconnect go on. A refused list or
 * registration reply resumes the reconnect directly, since it would otherwise keep waiting.
 * OnTournamentUserHist removes registrations that have ended with a rank and completes a press of
 * the enter button.
 */
#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/server_info.h"
#include "data/tournament/tournament_template_info.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/open_popups.h"
#include "flow/replies.h"
#include "protocol/messages/account.h"
#include "protocol/messages/tournament.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

using namespace TOURNAMENT;
using DataPool::ChannelInfo;
using DataPool::MyInfo;
using NetError::CODE;

// Refusals with a text of their own; OnTournamentReg passes kRegistrationFailedTerm along for the
// rest.
constexpr ErrorTerm kRegistrationRefusals[]{{CODE::TMT_LIMIT, 138},
                                            {CODE::TMT_CANCEL_END, 139},
                                            {CODE::TMT_END, 140},
                                            {CODE::ANOTHER_ACCOUNT_INGAME_EXIST, 127},
                                            {CODE::NOT_ENOUGH_PROPERTY, 141}};
constexpr int kRegistrationFailedTerm = 142;
constexpr int kRegisteredTerm = 143;
constexpr int kCancelFailedTerm = 144;
constexpr int kRegistrationCancelledTerm = 145;

/// Players take their seats a minute before the start.
bool IsSeatingOpen(DateTime startTime) {
    // Measured by the server's clock, not the device's. For a start at 12:00:00 this holds from
    // 11:59:00 on, that second included, and stays true after the start.
    return DataPool::ServerInfo::Instance().ServerTimeNow() >= startTime - CommonDefine::Minute;
}

ChannelInfo::Registrations ReadRegistrations(const Json& list) {
    ChannelInfo::Registrations registrations;
    // Anything but an array is logged with its error code and yields an empty set, which the
    // caller then stores in place of the earlier registrations.
    if (!list.is_array()) {
        Debug::LogErrorFormat("OnTournamentMyInfo {0}", FieldOf<CODE>(list, "errcode"));
        return registrations;
    }
    for (const Json& row : list) {
        const auto mttID = FieldOf<uint32_t>(row, "mtt_id");
        // A row counts as a registration only when it has both an id and a registration time.
        if (mttID == 0 || Optional(row, "reg_time").is_null()) continue;
        // The lookup needs the tournament list to be stored already; a tournament that is unknown
        // or finished is left out.
        const auto tournament = ChannelInfo::Instance().GetMTTInfo(mttID);
        if (tournament && !tournament->IsFinished()) registrations.Set(mttID, DataPool::MyTournamentInfo(row));
    }
    return registrations;
}

/// A new connection asks to be called to the tournaments ahead, and notes the latest one that has called already.
void RejoinTournaments() {
    using enum NetCommon::MTT_STATE;
    const auto& channels = ChannelInfo::Instance();
    std::vector<uint32_t> later;
    DataPool::TournamentPtr latest;
    for (const auto& [mttID, registration] : channels.RegisteredTournamentInfo) {
        // The pointer is used unchecked, which relies on ReadRegistrations having kept only ids
        // that GetMTTInfo knows.
        const auto tournament = channels.GetMTTInfo(mttID);
        if (registration.IsEnd || (tournament->MttState != init && tournament->MttState != in_progress)) continue;
        // Tournaments whose seating is not open yet are collected for JoinTournament. Of those
        // already open only the one with the latest start is kept: with starts at 10:00 and 10:30
        // it is the 10:30 one, and on equal starts the first one met stays.
        if (!IsSeatingOpen(tournament->StartTime)) {
            later.push_back(mttID);
        } else if (!latest || tournament->StartTime > latest->StartTime) {
            latest = tournament;
        }
    }

    // This is sent ahead of the reconnect check, so the server gets the list during a reconnect as
    // well, even when it is empty.
    JoinTournament::Instance().Send(later);
    // A reconnect keeps the ENTER_MTT_ID that is already set.
    if (GameManager::Instance().IsReconnectGame()) return;
    // 0 means that no registered tournament is open for seating.
    MyInfo::Instance().ENTER_MTT_ID = latest ? latest->MTTID : 0;
    Debug::LogFormat("OnTournamentMyInfo ENTER_MTT_ID: {0}", MyInfo::Instance().ENTER_MTT_ID);
}

void RemoveRankedEntries(const Json& history) {
    auto& registrations = ChannelInfo::Instance().RegisteredTournamentInfo;
    // The loop runs over the history and not over the registrations, so removing an entry inside
    // it does not disturb the iteration.
    for (const Json& row : history) {
        const auto mttID = FieldOf<uint32_t>(row, "mtt_id");
        // For example, a registration with ReEntrySeq 1 survives a row with re_entry_seq 0 and
        // rank 12, but goes once a row with re_entry_seq 1 has a rank above 0.
        const auto* registration = registrations.Find(mttID);
        // A rank of an earlier entry says nothing about a re-entry.
        if (registration && row.contains("re_entry_seq") && FieldOf<int32_t>(row, "mtt_rank") > 0 &&
            registration->ReEntrySeq == FieldOf<uint16_t>(row, "re_entry_seq")) {
            registrations.Remove(mttID);
        }
    }
}

/// The enter button asks for the history first, in case the player has been knocked out while away.
void EnterUnlessKnockedOut(uint32_t mttID) {
    auto& channels = ChannelInfo::Instance();
    const auto tournament = channels.GetMTTInfo(mttID);
    const auto* registration = channels.RegisteredTournamentInfo.Find(mttID);
    if (tournament && tournament->MTTRank != 0 && registration && registration->ReEntrySeq == tournament->ReEntrySeq) {
        CommonUtil::HideLoading();
        channels.RegisteredTournamentInfo.Remove(mttID);
        channels.onUpdateChannelState.Raise();
    } else {
        TournamentEnter::Instance().Send(mttID, channels.GetMTTReEntrySeq(mttID));
    }
}

// At a table the popups that would cover it are closed and no loading indicator is shown.
// Elsewhere the indicator comes up again, because OnTournamentReg has just hidden it.
void EnterAtOnce(uint32_t mttID, uint16_t reEntrySeq) {
    if (MyInfo::Instance().IsInGame()) {
        CommonUtil::HidePopup("PopupTournament");
        CommonUtil::HidePopup("PopupInGameMultiTable");
    } else {
        CommonUtil::ShowLoading();
    }
    TournamentEnter::Instance().Send(mttID, reEntrySeq);
}

void OnTournamentReg(const Json& reply) {
    CommonUtil::HideLoading();
    if (IsRefused(reply)) {
        Debug::LogWarningFormat("OnTournamentReg {0}", ErrorOf(reply));
        ShowCommonPopup(TermFor(reply, kRegistrationRefusals, kRegistrationFailedTerm));
        return;
    }

    // The new registration is not added locally; the full set is requested again and replaced by
    // OnTournamentMyInfo.
    TournamentMyInfo::Instance().Send();
    const auto mttID = FieldOf<uint32_t>(DataOf(reply), "mtt_id");
    // When seating is already open, registering leads straight to the table and the confirmation
    // popup is skipped. An id of 0 is never looked up and only gets the popup.
    if (mttID != 0 && IsSeatingOpen(ChannelInfo::Instance().GetMTTStartTime(mttID))) {
        EnterAtOnce(mttID, FieldOf<uint16_t>(DataOf(reply), "re_entry_seq"));
    } else {
        ShowCommonPopup(kRegisteredTerm);
    }
    ChannelInfo::Instance().UpdateMTTState(mttID, true);
    ACCOUNT::GetLoseChipInfo::Instance().Send();
}

void OnTournamentRegCancel(const Json& reply) {
    CommonUtil::HideLoading();
    if (IsRefused(reply)) {
        Debug::LogWarningFormat("OnTournamentRegCancel {0}", ErrorOf(reply));
        ShowCommonPopup(kCancelFailedTerm);
        return;
    }
    // Unlike after registering, the new set of registrations is requested from the popup's
    // callback and not at once.
    ShowCommonPopup(kRegistrationCancelledTerm, [] { TournamentMyInfo::Instance().Send(); });
    ChannelInfo::Instance().UpdateMTTState(FieldOf<uint32_t>(DataOf(reply), "mtt_id"), false);
    ACCOUNT::GetLoseChipInfo::Instance().Send();
}

void OnTournamentRegCancelPreInfo(const Json& reply) {
    CommonUtil::HideLoading();
    auto& channels = ChannelInfo::Instance();
    uint32_t mttID = 0;
    if (!IsRefused(reply)) {
        mttID = FieldOf<uint32_t>(DataOf(reply), "mtt_id");
        auto* registration = channels.RegisteredTournamentInfo.Find(mttID);
        // Only a missing ticket is filled in; one that is already known is not overwritten.
        if (registration && registration->TicketID == 0) {
            registration->TicketID = FieldOf<uint32_t>(DataOf(reply), "ticket_id");
        }
    } else if (const auto popup = OpenPopups::Tournament()) {
        // A refused reply is not read for an id, so it is taken from the tournament popup if that
        // is still open. The registration popup can then appear without the ticket.
        mttID = popup->MTTID;
    }
    // An id that the tournament list does not know opens no popup.
    if (channels.GetMTTInfo(mttID)) CommonUtil::ShowPopupWith("PopupTournamentReg", {{"mttID", mttID}});
}

}  // namespace

void SequenceLobby::ListenForTournaments() {
    const Replies replies(this);
    replies.On<TournamentList>("OnTournamentList", &SequenceLobby::OnTournamentList);
    replies.On<TournamentStateList>("OnTournamentStateList", &SequenceLobby::OnTournamentStateList);
    replies.On<TournamentUserHist>("OnTournamentUserHist", &SequenceLobby::OnTournamentUserHist);
    replies.On<TournamentMyInfo>("OnTournamentMyInfo", &SequenceLobby::OnTournamentMyInfo);
    replies.On<TournamentReg>("OnTournamentReg", OnTournamentReg);
    replies.On<TournamentRegCancel>("OnTournamentRegCancel", OnTournamentRegCancel);
    replies.On<TournamentRegCancelPreInfo>("OnTournamentRegCancelPreInfo", OnTournamentRegCancelPreInfo);
    replies.On<TournamentNotiTMTListReset>("OnTournamentNotiTMTListReset",
                                           [this](const Json&) { RefreshTournamentList(); });
    replies.OnData<TournamentTemplateInfoList>("OnTournamentTemplateInfoList", [](const Json& data) {
        DataPool::TournamentTemplateInfo::Instance().SetData(data);
    });
    // A press whose history was blocked for maintenance must not enter with some later history.
    NetworkManager::Instance().OnMaintenanceBlock.Add(this, [](NetEvent::STOC stoc) {
        if (stoc == NetEvent::STOC::S_TOURNAMENT_USER_HIST) OpenPopups::ForgetEnterClick();
    });
}

void SequenceLobby::OnTournamentList(const Json& reply) {
    CommonUtil::HideLoading();
    auto& game = GameManager::Instance();
    // A re-entry waits for the registrations, which will now not be asked for.
    if (IsRefused(reply)) return game.ResumeReconnect();

    const Json& data = reply.at("data");
    ChannelInfo::Instance().SetHoldemChannelInfo(FieldOf<NetCommon::HOLDEM_SUB_TYPE>(data, "sub_type"),
                                                 data.at("tmtList"));
    // Several list requests can be under way at once. Each reply is stored, but as long as SendCnt
    // is above 0 the follow-up requests wait, so they go out once, after the last reply.
    const int32_t pending = TournamentList::Instance().SendCnt();
    Debug::LogFormat("OnTournamentList SendCnt: {0} IsReconnectGame: {1} ENTER_MTT_ID: {2}", pending,
                     game.IsReconnectGame(), MyInfo::Instance().ENTER_MTT_ID);
    if (pending > 0) return;

    TournamentMyInfo::Instance().Send();
    // In a game the history is not requested from here, because OnTournamentUserHist would then
    // also raise its in-game callback and clear TournamentEnterError.
    if (!MyInfo::Instance().IsInGame()) TournamentUserHist::Instance().Send();
    // Reading and clearing the flag in one step lets a requested refresh ask for the states once,
    // not after each later list.
    if (std::exchange(refreshTournamentList_, false)) GetTournamentStateList::Instance().Send();
    Callback().RaiseCallback("OnGetChannelList", NetCommon::HOLDEM_SUB_TYPE::tournament);
}

void SequenceLobby::OnTournamentStateList(const Json& reply) {
    if (IsRefused(reply)) {
        // A refusal ends the run and still goes through the channel update, with an empty array;
        // the callback is not raised.
        GetTournamentStateList::Instance().EndRun();
        return ChannelInfo::Instance().UpdateHoldemChannelInfo(Json::array(), true);
    }
    const Json& states = reply.at("data").at("tmtStateList");
    ChannelInfo::Instance().UpdateHoldemChannelInfo(states, true);
    // Listeners get only the number of rows in this reply; the states themselves are in
    // ChannelInfo by now.
    Callback().RaiseCallback("OnTournamentStateList", states.size());
}

void SequenceLobby::OnTournamentMyInfo(const Json& reply) {
    auto& game = GameManager::Instance();
    if (IsRefused(reply)) return game.ResumeReconnect();

    auto& channels = ChannelInfo::Instance();
    channels.SetRegisteredTournamentInfo(ReadRegistrations(Optional(DataOf(reply), "list")));
    Debug::LogFormat("OnTournamentMyInfo IsReconnectGame: {0} ReconnectTableCount: {1} ENTER_MTT_ID: {2}",
                     game.IsReconnectGame(), game.ReconnectTableCount(), MyInfo::Instance().ENTER_MTT_ID);

    // The first accepted reply uses up the flag even if it holds no registrations. A refused one
    // has returned above and leaves it unset.
    const bool isFirst = !std::exchange(firstRecvTournamentMyInfo_, true);
    if (isFirst && !channels.RegisteredTournamentInfo.empty()) RejoinTournaments();
    // This comes last because the reconnect waits for the registrations. It runs after each
    // accepted reply, not just the first.
    game.ReconnectTable();
}

void SequenceLobby::OnTournamentUserHist(const Json& reply) {
    const Json& history = Optional(DataOf(reply), "list");
    // The popup's values are copied here, before ForgetEnterClick clears the press, so
    // wantsToEnter and the id remain usable below. The press is cleared even when the reply is a
    // refusal.
    const auto popup = OpenPopups::Tournament();
    const bool wantsToEnter = popup && popup->IsClickEnterBtn;
    OpenPopups::ForgetEnterClick();
    if (!IsRefused(reply) && history.is_array()) {
        RemoveRankedEntries(history);
        ChannelInfo::Instance().UpdateHoldemChannelInfo(history, true);
        if (wantsToEnter) EnterUnlessKnockedOut(popup->MTTID);
    } else if (wantsToEnter) {
        // Without a usable history no entry follows, so the loading indicator has to be taken down
        // here.
        CommonUtil::HideLoading();
    }

    if (!MyInfo::Instance().IsInGame()) return;
    // This is a reference to SequenceGame's own flag: the callback passes its value on, and the
    // reset below clears it there. A refused reply raises nothing but clears it too.
    bool& enterError = SequenceGame::Instance().TournamentEnterError;
    if (!IsRefused(reply)) Callback().RaiseCallback("OnTournamentUserHist", enterError);
    enterError = false;
}

}  // namespace Corvane
