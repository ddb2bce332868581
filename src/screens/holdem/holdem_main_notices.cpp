// HoldemMain: what it tells the player as a sit-and-go or a tournament changes phase.

#include "data/channels/channel_info.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "flow/lobby/get_tournament_state_list.h"
#include "flow/lobby/sequence_lobby.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/multi_table/table_button_manager.h"
#include "screens/holdem/popups/in_game_timer.h"
#include "screens/holdem/table_on_screen.h"
#include "screens/holdem/tournament/tournament_popups.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;
using GameDefine::GameState;

// Both times are in seconds.
constexpr double kNoticeTime = 2;
constexpr double kWaitToMoveDelay = 1;

constexpr char kBreakPopup[] = "PopupInGameAddOnBreakTime";
constexpr char kHandForHandPopup[] = "PopupInGameHandForHand";
constexpr char kResultPopup[] = "PopupInGameTournamentResult";

using HandForHand = PopupInGameHandForHand::PopupType;

bool IsMoving() {
    return Model().GameState() == GameState::MoveTable;
}

}  // namespace

void HoldemMain::ListenForNotices() {
    SequenceLobby::Instance().Callback().AddCallback("OnTournamentUserHist", this, &HoldemMain::OnTournamentUserHist);
    SequenceGame::Instance().Callback().AddCallback("OnTournamentNotiStart", this, &HoldemMain::OnTournamentNotiStart);
    DataPool::ChannelInfo::Instance().onUpdateChannelState.Add(this, &HoldemMain::OnUpdateChannelState);
    // Hand for hand is announced between hands, so the popup is tried each time a hand ends.
    Model().OnChangeGameState.Add(this, [this](GameState state) {
        if (state == GameState::EndGame) ShowPopupHandForHand();
    });
}

void HoldemMain::UpdatePlayerCount() {
    // The count matters only while a sit-and-go is still filling; past JOIN the timer's text is
    // left alone. With three players seated it reads "3/5".
    if (!Model().IsSitGoChannel() || Model().TableState > GameDefine::TableState::JOIN) return;
    InGameTimer::Instance()->SetText(GetTranslationInGame(37), Format("{0}/5", Model().CurrentSitDownPlayer()));
}

// ---- A new hand

void HoldemMain::NewRound() {
    HoldemDataManager& model = Model();
    if (!model.IsSitGOTournamentChannel()) return;
    if (model.IsSitGoChannel()) {
        InGameTimer::Instance()->Stop();
    } else {
        // Notices from between the hands would cover the play, so both go before the new hand is
        // shown.
        HidePopup(kHandForHandPopup);
        HidePopup(kBreakPopup);
        // The exchange runs only at a final table, so the flag flips on the first hand there and
        // later hands skip the popup. It is already true if the table was entered as a final one
        // or the dealer was drawn.
        if (model.IsMTTFinalTable && !std::exchange(showFinalTable_, true)) {
            ShowPopupWith("PopupInGameFinalTable", {{"displayTime", kNoticeTime}}, true);
            OnShowFinalTableDeco.Raise();
        }
    }
    // The table plays on behind the result of a player who is out.
    std::exchange(model.BlindUp, false) && !isResultOpen_ ? AnnounceBlindUp() : OnUpdateBlinds.Raise();
}

// Works in the order the popup moves: as it starts to open the old blinds are blanked, and once it
// is fully open the new ones are read, so the change is seen behind the announcement.
void HoldemMain::AnnounceBlindUp() {
    Popup* popup = GetPopup("PopupInGameBlindUp", {{"labels", QStringList{Model().BlindInfo()}}});
    connect(popup, &Popup::opening, this, [this] { OnBlindUp.Raise(); });
    // Counting from the end of the opening gives the text its full two seconds, however long the
    // animation takes.
    popup->OnShowFinished.Add(popup, [popup] { popup->HideAfter(kNoticeTime); });
    popup->OnShowFinished.Add(this, [this] { OnUpdateBlinds.Raise(); });
    ShowPopup(popup, true);
}

// ---- Breaks and hand for hand

void HoldemMain::BreakTime() {
    // The break replaces the wait message, both one still due and one already shown. The loading
    // sign is hidden only if the message was shown, since it may otherwise belong to something
    // else.
    CancelInvoke("ShowPopupWaitToMove");
    if (showPopupWaitToMove_) HideLoading();
    ShowPopupBreakTime();
    OnBreakTime.Raise();
}

void HoldemMain::ShowPopupBreakTime() {
    // BreakTime, EnterTournamentTable and WaitRecvTableInfo can all ask for this popup, so a
    // second request while it is open does nothing. During a move it is skipped, and
    // WaitRecvTableInfo asks again afterwards.
    if (IsMoving() || GetVisiblePopup(kBreakPopup)) return;
    HidePopup(kHandForHandPopup);
    ShowPopup(kBreakPopup);
}

void HoldemMain::ShowPopupHandForHand() {
    const HoldemDataManager& model = Model();
    if (!model.IsTournamentChannel() || model.GameState() < GameState::EndGame || !model.IsStartHandForHand) return;
    if (GetVisiblePopup(kHandForHandPopup)) return;

    // The first call gives Open, even to a player who is out. After that the exchange returns
    // true, and the type is DropOut for a player who is out and OpenWithWaiting for one still in.
    const HandForHand type = !std::exchange(showHandForHandOpen_, true) ? HandForHand::Open
                             : model.IsGameOver()                       ? HandForHand::DropOut
                                                                        : HandForHand::OpenWithWaiting;
    ShowPopupWith(kHandForHandPopup, {{"type", QVariant::fromValue(type)}});
}

// ---- Moving to another table

void HoldemMain::OnFinalSelectDealer() {
    const HoldemDataManager& model = Model();
    // Leaves the received flag set when it is too early to draw; WaitRecvTableInfo looks at it
    // again once the move is over.
    if (IsMoving() || !model.IsTournamentChannel() || !model.SetTableInfoCompleted) return;
    if (!model.IsRecvFinalSelectDealer) return;
    HideLoading();
    HidePopup(kHandForHandPopup);
    DrawFinalDealer();
}

void HoldemMain::DrawFinalDealer() {
    // Both flags are used up so that the draw is not repeated, and showFinalTable_ is set so that
    // NewRound does not announce the final table a second time.
    Model().IsFinalRandomDealer = false;
    Model().IsRecvFinalSelectDealer = false;
    showFinalTable_ = true;
    OnFinalTableDraw.Raise();
    OnShowFinalTableDeco.Raise();
}

// A coroutine for a player whose seat is being moved: it shows a loading sign, waits until the
// model has left the MoveTable state, and then catches up with what happened meanwhile. An
// observer leaves instead of waiting.
Routine HoldemMain::WaitRecvTableInfo() {
    HoldemDataManager& model = Model();
    if (model.IsObserver()) co_return OnClickExit();

    CancelInvoke("ShowPopupWaitToMove");
    showPopupWaitToMove_ = false;
    HideCurrentVisiblePopup();
    ShowInGameLoading(GetTranslationInGame(36));
    co_await While(IsMoving);

    // Asked again because the model may have changed during the wait: someone who was a player
    // before it can be an observer now.
    if (model.TableState == GameDefine::TableState::DESTORY && model.IsObserver()) co_return OnClickExit();
    InGameTimer::Instance()->Stop();
    if (model.IsGameOver()) co_return;
    // The order is a priority: a break comes before the draw, and a draw whose result is here
    // comes before the message that it is still awaited. OnFinalSelectDealer hides that message
    // when the result arrives.
    if (model.IsActiveBreakTime) {
        ShowPopupBreakTime();
    } else if (model.IsRecvFinalSelectDealer) {
        DrawFinalDealer();
    } else if (std::exchange(model.IsFinalRandomDealer, false)) {
        ShowInGameLoading(GetTranslationInGame(43), false);
    }
}

void HoldemMain::ShowPopupWaitToMoveSoon() {
    // The name is the key by which BreakTime and WaitRecvTableInfo cancel the call, so it must
    // match theirs. The delay leaves them a second to do so.
    Invoke("ShowPopupWaitToMove", kWaitToMoveDelay, [this] { ShowPopupWaitToMove(); });
}

void HoldemMain::ShowPopupWaitToMove() {
    if (!Model().IsTournamentObserver) return ShowPopupWaitToMove(false);
    TOURNAMENT::TournamentObserverLeave::Instance().Send(Model().MTT_ID, Model().TID);
}

void HoldemMain::ShowPopupWaitToMove(bool forceShow) {
    // A break popup, a running timer or a cancel notice already explains the wait. Forcing gets
    // past these three, but not past the check that the player is really alone.
    const bool isToldOtherwise =
        GetVisiblePopup(kBreakPopup) || InGameTimer::Instance()->isVisible() || Model().IgnoreDestoryTableMsg;
    if ((isToldOtherwise && !forceShow) || !Model().IsLeftAlone()) return;
    showPopupWaitToMove_ = true;
    ShowInGameLoading(GetTranslationInGame(49), false);
}

// ---- The end of one tournament, and the start of another

void HoldemMain::OnTournamentUserHist(const Json& afterFailedEntry) {
    if (!Model().IsTournamentChannel() || !ConvertTo<bool>(afterFailedEntry)) return;
    // The result must be in the model first, because OnUpdateChannelState does nothing without it.
    Model().SetTournamentResult();
    GetTournamentStateList::Instance().Send(Model().MTT_ID);
}

void HoldemMain::OnUpdateChannelState() {
    HoldemDataManager& model = Model();
    if (!model.IsTournamentChannel() || !model.TournamentResult || isResultOpen_) return;
    const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(model.MTT_ID);
    // Without the tournament's data nothing is opened and isResultOpen_ stays false, so the next
    // update tries again.
    if (!tournament) return;

    model.MTTState = tournament->MttInGameState;
    // Only the winner is entered in the following tournament; rank 2 gets just the result. A
    // NextMTTID of 0 means there is none.
    if (tournament->NextMTTID != 0 && model.TournamentResult->MyRank() == 1) {
        TOURNAMENT::JoinTournament::Instance().Send({tournament->NextMTTID});
    }
    HideLoading();
    HideCurrentVisiblePopup();
    ShowPopupTournamentResult(false);
}

void HoldemMain::ShowPopupTournamentResult(bool addToQueue) {
    Popup* popup = GetPopup(kResultPopup);
    // Set before the popup is visible, as it may have to wait in the queue. Until hiding starts,
    // the flag keeps OnUpdateChannelState from opening a second result and NewRound from
    // announcing the blinds.
    isResultOpen_ = true;
    popup->OnHideStarted.Add(this, [this] { isResultOpen_ = false; });
    ShowPopup(popup, addToQueue);
}

void HoldemMain::OnTournamentNotiStart(const Json& mttID) {
    const auto& channels = DataPool::ChannelInfo::Instance();
    const auto tournament = channels.GetMTTInfo(ConvertTo<uint32_t>(mttID));
    if (!tournament) return;

    // With every table slot taken the player is only told of the start. With a free slot the
    // tournament is entered at once, unless the last slot is already promised; then nothing
    // happens here.
    if (Registry().TableCount() >= TableButtonManager::kSlotCount) {
        const QString title = GetTranslationTournamentTitle(tournament->MTTTitle, tournament->BuyIn);
        ShowPopupOneButton(Format(GetTranslationInGame(47), title));
    } else if (!TableButtonManager::IsLastSlotPromised()) {
        TOURNAMENT::TournamentEnter::Instance().Send(QString::number(tournament->MTTID),
                                                     channels.GetMTTReEntrySeq(tournament->MTTID));
    }
}

}  // namespace Corvane::Holdem
