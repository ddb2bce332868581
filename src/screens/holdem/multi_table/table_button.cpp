/*
 * Keeps one slot of the table strip in step with one joined table, including tables that are not
 * on screen. Set binds the slot to a table's events; from then on a turn starts a gauge and may
 * queue the table to come on screen, and the end of a hand leads to a rebuy, a result or a leave.
 * The table is looked up by id in the registry each time, so handlers must allow for it being
 * gone. Clear undoes the binding and has to come before a new one.
 */
#include "screens/holdem/multi_table/table_button.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "flow/game/game_manager.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/tournament.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/controls/betting.h"
#include "screens/holdem/holdem_main.h"
#include "screens/holdem/multi_table/table_button_manager.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using namespace CommonUtil;
using GameDefine::GameState;

constexpr double kShotClockDelay = 1;
constexpr double kWinAmountTime = 1;

struct TurnTime {
    double left;
    double full;
};

// For an ordinary turn SecondsUntil is negative once the turn has begun, so adding it to the full
// time gives what is left: with a full time of 15, a turn begun 4.2 seconds ago has 10.8 left,
// rounded to 11. On the shot clock the full time is 0 if the tournament is unknown.
TurnTime TurnTimeAt(const HoldemTable& table) {
    if (table.IsShotClockProceeding()) {
        const auto tournament = DataPool::ChannelInfo::Instance().GetMTTInfo(table.MTT_ID);
        return {std::ceil(SecondsUntil(table.ShotClockEnd)), tournament ? double(tournament->ShotClockSec) : 0};
    }
    const double full = GameDefine::HOLDEM_TURN_SECONDS;
    return {double(RoundHalfToEven(full + SecondsUntil(table.TurnStartTime))), full};
}

}  // namespace

HoldemTablePtr TableButton::Table() const {
    return Registry().Item(tid);
}

void TableButton::Awake() {
    GameManager::Instance().OnUpdateTID.Add(this, &TableButton::OnUpdateTID);
}

void TableButton::OnUpdateTID() {
    isCurrent = !tid().isEmpty() && tid() == GameManager::Instance().TID();
}

void TableButton::Set(const QString& tableID) {
    // Without this, Clear would keep the old table's id, text and cards.
    Hold = false;
    Clear();
    tid = tableID;
    OnUpdateTID();
    const HoldemTablePtr table = Table();
    if (!table) return;

    // The handlers below are tied to this object rather than to the button, so Clear can drop them
    // all at once by resetting it.
    Trackable* binding = &binding_.emplace();
    table->OnChangeCurrentTurn.Add(binding, [this](GameDefine::SeatNum seatNum) { OnChangeCurrentTurn(seatNum); });
    // The seat is captured by reference, so a change of seat at this table is seen without binding
    // again.
    table->OnUpdateBettingInfo.Add(binding, [this, &mySeat = table->MySeatNum](const PlayerInfoPtr& player) {
        if (player->SeatNum == mySeat) StopTurn();
    });
    table->OnReleaseTable.Add(binding, [this] { OnReleaseTable(); });
    table->OnEndGame.Add(binding, [this](double delay) {
        StopTurn();
        // A second end of hand replaces the pending call, so the follow-up runs once.
        CancelInvoke("ProcessingAfterEndGame");
        Invoke("ProcessingAfterEndGame", delay, [this] { ProcessingAfterEndGame(); });
    });
    CID = table->CID;
    SetStateText(table->MyTableState());
    // The turn may have begun before the slot was bound, and its event will not come again.
    if (table->CurrentRound() <= GameDefine::RoundName::River && table->IsMyTurn()) TurnStart();
}

void TableButton::Clear() {
    CancelInvoke();
    binding_.reset();
    StopTurn();
    isCurrent = false;
    winAmount = {};
    // A held slot loses its binding, gauge and winnings but goes on showing its last id, text and
    // cards.
    if (Hold) return;
    tid = stateText = QString();
    cards = {};
    CID.clear();
}

void TableButton::SetStateText(const QString& text) {
    // An empty text means no news, so the last state stays visible.
    if (text.isEmpty()) return;
    stateText = text;
    QStringList pictures;
    if (const HoldemTablePtr table = Table()) {
        for (const QString& code : table->MyCard()) {
            // Only cards named in the text get a picture; a text such as the win message clears
            // the pictures.
            if (text.contains(HoldemTable::GetCardText(code))) pictures.append(CardManager::GetCardName(code));
        }
    }
    // A card that the player has yet to turn up is a question mark in the text.
    if (pictures.size() == 1) pictures.prepend(CardManager::GetCardBack());
    cards = pictures;
}

void TableButton::OnClickButton() {
    if (tid().isEmpty()) {
        TableButtonManager::IsLastSlotPromised() ? ShowPopupOneButton(GetTranslationInGame(57))
                                                 : ShowPopup("PopupInGameMultiTable");
        return;
    }
    if (isCurrent) return;
    if (const HoldemTablePtr table = Table(); !table || table->GameState() == GameState::MoveTable) {
        ShowPopupOneButton(GetTranslationInGame(56));
        return;
    }
    // The player goes there by hand, so the table must not also come up later from the queue.
    Registry().RemoveMoveNextTableList(tid);
    GameManager::Instance().MoveTable(QString(tid()));
}

// ---- The player's turn

void TableButton::OnChangeCurrentTurn(GameDefine::SeatNum seatNum) {
    StopTurn();
    const HoldemTablePtr table = Table();
    if (!table || !table->IsGamePlaying() || seatNum != table->MySeatNum) return;
    TurnStart();
    // The table on screen needs no call for attention, unless the screen is just moving away from
    // it, and a player who is away is not called at all.
    if (table->IsAway() || (Model().TID == tid() && Model().GameState() != GameState::MoveTable)) return;
    if (Registry().AddMoveNextTableList(table->TID, true)) return;
    // The player wants no automatic moves, so the action panel will not open to do this.
    if (const auto booked = ActionOf(table->BookBetting)) SendAction(*booked, table->TID);
}

void TableButton::TurnStart() {
    StopTurn();
    // The table is dereferenced unchecked, so callers must make sure that it exists.
    const auto [left, full] = TurnTimeAt(*Table());
    const double duration = std::clamp(left, 0.0, full);
    isMyTurn = true;
    // With 9 of 15 seconds left the gauge starts at 0.6 and runs down in 9 seconds. A full time of
    // 0 gives an empty gauge instead of a division by zero.
    timeGauge = full > 0 ? duration / full : 0;
    gauge_ = Animate(this).Number("timeGauge", 0, duration).SetEase(Ease::Linear).OnComplete([this] {
        isMyTurn = false;
        if (const HoldemTablePtr table = Table()) table->IsShotClockProceeding() ? ShotClockEnd() : TimeOver();
    });
}

void TableButton::StopTurn() {
    CancelInvoke("StartShotClock");
    gauge_.Kill();
    isMyTurn = false;
}

void TableButton::TimeOver() {
    // With no shot clock the turn is over, and the table no longer needs to come on screen.
    // Otherwise the clock starts after a second, unless StopTurn cancels it by name first.
    if (Table()->CurrentShotClockState == ShotClockState::None) return Registry().RemoveMoveNextTableList(tid);
    Invoke("StartShotClock", kShotClockDelay, [this] {
        if (const HoldemTablePtr table = Table()) {
            table->StartShotClock();
            TurnStart();
        }
    });
}

void TableButton::ShotClockEnd() {
    const HoldemTablePtr table = Table();
    if (!table->IsMyTurn() || table->IsAway() || SecondsUntil(table->ShotClockEnd) < 0) return;
    table->SetMyPlayState(GameDefine::PlayState::None);
    Registry().RemoveMoveNextTableList(tid);
}

// ---- After a hand

void TableButton::OnReleaseTable() {
    // Each kind of table has its own leave request, and in a tournament the observer's differs
    // from the player's.
    const HoldemTablePtr table = Table();
    if (!table) return;
    if (table->IsSitGoChannel()) {
        LOBBY::SitGoLeaveTable::Instance().Send(tid);
    } else if (!table->IsTournamentChannel()) {
        LOBBY::LeaveTable::Instance().Send(tid);
    } else if (table->IsTournamentObserver) {
        TOURNAMENT::TournamentObserverLeave::Instance().Send(table->MTT_ID, tid);
    } else {
        TOURNAMENT::TournamentLeave::Instance().Send(table->MTT_ID, tid);
    }
}

void TableButton::ProcessingAfterEndGame() {
    const HoldemTablePtr table = Table();
    if (!table || table->IsObserver()) return;

    if (table->IsSitGoChannel() && table->IsGameOver()) {
        if (Model().TID == table->TID) {
            HoldemMain::Instance()->ShowPopupResult();
        } else {
            // The result waits until the table comes on screen, where EnterSitGoTable shows it.
            Registry().AddMoveNextTableList(table->TID, false);
        }
    } else if (table->IsTournamentChannel()) {
        OfferTournamentRebuy(*table);
    } else if (!SendAutomaticRebuy(*table)) {
        // The player cannot rebuy, so the table is left and neither the away request nor the win
        // text follows.
        return OnReleaseTable();
    }

    if (std::exchange(table->ReserveToAway, false)) {
        // The model holds this flag as well, so at the table on screen both are cleared.
        if (Model().TID == table->TID) Model().ReserveToAway = false;
        GAME::HOLDEM::ResoveEmptyGame::Instance().Send(table->TID, true);
    }
    ShowWinLose(*table);
}

void TableButton::OfferTournamentRebuy(HoldemTable& table) {
    // At the table on screen the offer comes when the pot has been paid.
    if (Model().TID == table.TID || GetVisiblePopup("PopupInGameTournamentResult")) return;
    if (!table.IsGameOver() || table.IsMTTBlock() || table.IsMTTFinalTable || table.RebuyCount() == 0) return;
    // Must be set before the move, because EnterTournamentTable reads it on arrival to open the
    // rebuy popup.
    table.ShowPopupInGameAddChip = true;
    GameManager::Instance().MoveTable(table.TID);
}

// False means that a rebuy was due but the player is blocked, and the caller then leaves the
// table. True covers both a rebuy sent and nothing to send.
bool TableButton::SendAutomaticRebuy(HoldemTable& table) {
    if (table.IsDontSendRebuy() || table.RebuyInfo.is_null()) return true;
    // Taken out of the table first, so one offer is never sent twice.
    const Json offer = std::exchange(table.RebuyInfo, Json());
    if ((table.IsRingOmahaChannel() || table.IsFriendChannel()) && DataPool::MyInfo::Instance().IsBlcok()) return false;
    if (ConvertTo<QString>(Optional(offer, "tid")) == table.TID) GAME::HOLDEM::ReBuyIn::Instance().Send(offer);
    return true;
}

void TableButton::ShowWinLose(HoldemTable& table) {
    if (!table.IsInGameOrder(table.MySeatNum)) return;
    const bool won = table.IsWinner();
    SetStateText(GetTranslationInGame(won ? 137 : 138));
    // The table is told only while it is playing; the button's own text changes either way.
    if (table.IsGamePlaying()) (won ? table.IsShowWin : table.IsShowLose) = true;
    if (!won) return;
    winAmount = ConvertChipToString(table.MyWinAmount(), table.BigBlind, true, table.IsTournamentChannel());
    Invoke("HideWinAmount", kWinAmountTime, [this] { winAmount = {}; });
}

}  // namespace Corvane::Holdem
