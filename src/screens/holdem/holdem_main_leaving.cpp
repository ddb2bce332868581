// HoldemMain: every way out of a table.

#include "data/player/my_info.h"
#include "engine/application.h"
#include "flow/game/game_manager.h"
#include "flow/game/sequence_game.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;

constexpr double kResultTime = 10;

// The action belongs to the second button; the cancel button gets an empty one, so choosing it
// sends nothing.
void AskToLeave(const QString& question, Action leave) {
    ShowPopupTwoButton(question, GetTranslationCommon("CANCEL"), GetTranslationInGame(33), {}, std::move(leave));
}

// Runs on quitting and sends a leave for the observed tournament tables only; tables where the
// player has a seat are not touched.
void StopWatchingTournaments() {
    for (const HoldemTablePtr& table : Registry().TournamentObserverTableList()) {
        TOURNAMENT::TournamentObserverLeave::Instance().Send(table->MTT_ID, table->TID);
    }
}

}  // namespace

void HoldemMain::ListenForLeaving() {
    VantorCallback& game = SequenceGame::Instance().Callback();
    game.AddCallback("OnSitGoLeaveTable", this, &HoldemMain::OnSitGoLeaveTable);
    game.AddCallback("OnLeaveTable", this, &HoldemMain::OnLeaveTable);
    game.AddCallback("OnTournamentObserverLeave", this, &HoldemMain::OnTournamentLeave);
    // Unlike the observer's leave above, a player's leave also drops the tournament id that
    // EnterCashTable would otherwise offer to enter.
    game.AddCallback("OnTournamentLeave", this, [this](const Json& tid) {
        DataPool::MyInfo::Instance().ENTER_MTT_ID = 0;
        OnTournamentLeave(tid);
    });
    game.AddCallback("OnTournamentNotiCancel", this, [] {
        Model().IgnoreDestoryTableMsg = true;
        HideLoading();
    });
    Application::Instance().OnQuit.Add(this, [] { StopWatchingTournaments(); });
}

// Warns only when a buy-in could be lost: a sit-and-go in progress, or a tournament the player is
// not just observing. Any other table goes straight to OnClickExit, which has its own question for
// cash tables.
void HoldemMain::ConfirmExit() {
    const HoldemDataManager& model = Model();
    const bool hasBuyInAtStake = (model.IsSitGoChannel() && model.IsTableStateProgress()) ||
                                 (model.IsTournamentChannel() && !model.IsObserver());
    if (!hasBuyInAtStake) return OnClickExit();

    const QString warning = GetTranslationInGame(model.IsTournamentChannel() ? 44 : 45);
    AskToLeave(warning + '\n' + GetTranslationInGame(46), WhileAlive([this] {
                   // Set before OnClickExit because the prize list may have come while the
                   // question was open. OnClickExit then only shows the result, and closing it
                   // must leave at once.
                   sendLeave_ = true;
                   OnClickExit();
               }));
}

void HoldemMain::OnClickExit() {
    HoldemDataManager& model = Model();
    if (model.IsSitGoChannel()) {
        // With the player's prize already known there is no request to send yet; the result popup
        // does the leaving when it closes.
        if (model.IsRecvMyPrizeList()) return ShowPopupResult();
        ShowLoading();
        // Marks the leave as under way, so that OnPrizeList opens the result if the prize list
        // arrives before the table is left.
        sendLeave_ = true;
        model.Winners.clear();
        LOBBY::SitGoLeaveTable::Instance().Send(model.TID);
    } else if (model.IsTournamentChannel()) {
        model.Winners.clear();
        ShowLoading();
        if (model.IsObserver()) {
            TOURNAMENT::TournamentObserverLeave::Instance().Send(model.MTT_ID, model.TID);
        } else {
            TOURNAMENT::TournamentLeave::Instance().Send(model.MTT_ID, model.TID);
        }
    } else if (model.IsEnableLeaveTable()) {
        SendLeaveTable();
    } else {
        AskToLeave(GetTranslationInGame(42), WhileAlive([this] { SendLeaveTable(); }));
    }
}

void HoldemMain::SendLeaveTable() {
    ShowLoading();
    sendLeave_ = true;
    LOBBY::LeaveTable::Instance().Send(Model().TID);
}

// A list without the player's own prize is thrown away. One that has it opens the result only when
// a leave is pending; otherwise it stays in the model, where OnClickExit finds it.
void HoldemMain::OnPrizeList() {
    if (!Model().IsRecvMyPrizeList()) {
        Model().PrizeList.clear();
    } else if (sendLeave_) {
        ShowPopupResult();
    }
}

void HoldemMain::ShowPopupResult() {
    HideLoading();
    HideCurrentVisiblePopup();
    if (GetVisiblePopup("PopupInGameResult")) return;

    const HoldemTablePtr table = Registry().Item(Model().TID);
    const QStringList labels{GetTranslationInGame(table && table->IsGetPrize() ? 39 : 40),
                             DataPool::MyInfo::Instance().Nick()};
    Popup* popup = GetPopup("PopupInGameResult", {{"labels", labels}, {"displayTime", kResultTime}});
    // A table switch closes the popup too, and by then the model is another table's.
    popup->OnHideFinished.Add(this, [this, cid = Model().CID, tid = Model().TID] {
        if (tid == Model().TID) ShowLoading();
        // If a leave was already pending, the table is left directly. Otherwise the request goes
        // out now, and the reply reaches LeaveTable through OnSitGoLeaveTable. The exchange clears
        // the flag so that it does not carry over to the next table.
        if (std::exchange(sendLeave_, false)) {
            LeaveTable(true, cid, tid);
        } else {
            LOBBY::SitGoLeaveTable::Instance().Send(tid);
        }
    });
    ShowPopup(popup, true);
}

void HoldemMain::OnLeaveTable(const Json& reply) {
    // While the screen is changing tables the reply is dropped, since the model is between two
    // tables.
    if (Model().GameState() == GameDefine::GameState::MoveTable) return;
    // A reply without "data" names no table, so it is taken to mean the one on screen.
    if (!reply.contains("data")) return LeaveTable(true, Model().CID, Model().TID);
    const Json& data = reply.at("data");
    LeaveTable(true, ConvertTo<QString>(Optional(data, "cid")), ConvertTo<QString>(Optional(data, "tid")));
}

void HoldemMain::OnSitGoLeaveTable(const Json& reply) {
    const HoldemDataManager& model = Model();
    // A confirmation in the middle of a running game is held back unless the player is out or the
    // prize list is here. The screen then stays until OnPrizeList shows the result.
    if (!model.IsTableStateProgress() || model.IsGameOver() || model.IsRecvMyPrizeList()) OnLeaveTable(reply);
}

void HoldemMain::OnTournamentLeave(const Json& tid) {
    // A leave confirmed for a table in the background does not move the screen. The channel is not
    // left here, so the empty channel id is never sent.
    if (ConvertTo<QString>(tid) == Model().TID) LeaveTable(false, {}, Model().TID);
}

void HoldemMain::LeaveTable(bool leaveChannel, const QString& cid, const QString& tid) {
    if (leaveChannel) LOBBY::LeaveChannel::Instance().Send(cid);
    // A copy: the id may be the model's own, which the move replaces.
    GameManager::Instance().LeaveTable(QString(tid));
}

}  // namespace Corvane::Holdem
