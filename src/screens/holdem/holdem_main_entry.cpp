// HoldemMain: what the player meets when a table comes on screen.

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/popups.h"
#include "data/server_info.h"
#include "flow/game/game_manager.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/popups/in_game_timer.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;

// In seconds, passed to HideAfter for the cancel notice.
constexpr double kCancelNoticeTime = 60;

// Tells the player that the tournament was cancelled. The two ids are copied into the button's
// action, because another table may be on screen by the time it is pressed: the leave still goes
// to the cancelled table, and the loading sign appears only if that table is still the one shown.
void ShowCancelNotice() {
    // While this flag is set, ShowPopupWaitToMove(false) stays silent, so the wait message does
    // not come on top of this notice.
    Model().IgnoreDestoryTableMsg = true;
    Popup* notice = ShowPopupOneButton(GetTranslationCommon(133), [mttID = Model().MTT_ID, tid = Model().TID] {
        TOURNAMENT::TournamentMyInfo::Instance().Send();
        if (!DataPool::MyInfo::Instance().IsInGame()) return;
        if (tid == Model().TID) ShowLoading();
        TOURNAMENT::TournamentLeave::Instance().Send(mttID, tid);
    });
    notice->HideAfter(kCancelNoticeTime);
}

}  // namespace

void HoldemMain::OnSetTableInfoCompleted() {
    GameManager& game = GameManager::Instance();
    HideLoading();
    HideCurrentVisiblePopup({});
    game.UpdateOberserverCount(Model().CurrentSitDownPlayer());
    InGameTimer::Instance()->Stop();
    UpdatePlayerCount();

    const bool stays = Model().IsSitGoChannel()        ? EnterSitGoTable()
                       : Model().IsTournamentChannel() ? EnterTournamentTable()
                                                       : EnterCashTable();
    // On false the flags below stay as they are. EnterSitGoTable may just have set sendLeave_
    // through OnClickExit, and clearing it here would make OnPrizeList ignore that pending leave.
    if (!stays) return;

    // The exchange uses up the id, so the popup is offered once; 0 means that no re-entry is
    // waiting.
    if (const uint32_t mttID = std::exchange(game.ReEntry_MTTID, 0)) {
        ShowPopup(GetPopup("PopupTournament", {{"mttID", mttID}}), true, true);
    }
    sendLeave_ = false;
    // Coming to a final table already under way sets this to true, so NewRound does not announce
    // it again.
    showFinalTable_ = Model().IsMTTFinalTable;
}

bool HoldemMain::EnterSitGoTable() {
    if (Model().MySeatNum == GameDefine::SeatNum::NOTSEATED) {
        OnClickExit();
        return false;
    }
    const HoldemTablePtr table = Registry().Item(Model().TID);
    // A finished sit-and-go stays on screen for its result. The caller then clears sendLeave_, so
    // closing the popup asks the server to leave first.
    if (Model().CurrentRound() == GameDefine::RoundName::GameEnd && table && table->IsGameOver()) {
        ShowPopupResult();
        return true;
    }
    return !GameManager::Instance().MoveNextTable();
}

bool HoldemMain::EnterTournamentTable() {
    const HoldemDataManager& model = Model();
    DataPool::MyInfo::Instance().ENTER_MTT_ID = 0;
    const HoldemTablePtr table = Registry().Item(model.TID);
    if (table && table->RecvTournamentNotiCancel) {
        ShowCancelNotice();
        return false;
    }
    // TableButton::OfferTournamentRebuy sets this flag before it brings the table here; the
    // exchange makes the offer a single one. Moving on to the next waiting table is put off until
    // the popup has closed.
    if (table && !model.RecvEndGame && std::exchange(table->ShowPopupInGameAddChip, false)) {
        HideCurrentVisiblePopup();
        Popup* rebuy = ShowPopupWith("PopupInGameAddChip", {{"isPopupRebuy", true}});
        rebuy->OnHideFinished.Add(this, [] { GameManager::Instance().MoveNextTable(); });
        return true;
    }
    if (model.TournamentResult) {
        ShowPopupTournamentResult(true);
        return true;
    }
    // Only a table with neither an offer nor a result to show gives way to the next one.
    if (GameManager::Instance().MoveNextTable()) return false;

    const DateTime startTime = DataPool::ChannelInfo::Instance().GetMTTStartTime(model.MTT_ID);
    if (model.IsActiveBreakTime) {
        ShowPopupBreakTime();
    } else if (model.TableState <= GameDefine::TableState::JOIN &&
               DataPool::ServerInfo::Instance().ServerTimeNow() < startTime) {
        OnStartCount.Raise(startTime);
    } else if (model.IsLeftAlone()) {
        ShowPopupWaitToMoveSoon();
    }
    return true;
}

bool HoldemMain::EnterCashTable() {
    if (!Model().CantMoveToTable() && GameManager::Instance().MoveNextTable()) return false;
    // A reference, so that the exchange below clears the stored id itself and the popup comes
    // once. With 0, or with an id the registry already contains, nothing is shown and the value
    // stays.
    uint32_t& waiting = DataPool::MyInfo::Instance().ENTER_MTT_ID;
    if (waiting != 0 && !Registry().IsContainsCID(waiting)) ShowTournamentEnterPopup(std::exchange(waiting, 0), true);
    return true;
}

}  // namespace Corvane::Holdem
