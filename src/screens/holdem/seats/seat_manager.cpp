/*
 * Maps seat numbers to pooled Seat objects and keeps the flags of the places they stand on, such
 * as showSitDown, reserved and blind, in step with the model. OnSetTableInfoCompleted rebuilds the
 * map for a table; after that, model events add or remove players, and the user's own sitting down
 * or leaving turns the seats through Reposition. The flags belong to the place and not to the
 * seat, so they have to be written again after a turn. Model().RepositionEnd is shared with Seat,
 * which reads it to choose between a slow and an immediate move.
 */
#include "screens/holdem/seats/seat_manager.h"

#include "data/channels/channel_info.h"
#include "data/player/my_info.h"
#include "engine/transform.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "screens/holdem/chips/chip_manager.h"
#include "screens/holdem/controls/emoticon_balloon.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/player.h"
#include "screens/holdem/seats/seat.h"
#include "screens/table/object_pool.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane::Holdem {

using namespace GameDefine;
using NetEvent::GTOC;

namespace {

constexpr double kDealerBtnScale = 0.75;
constexpr double kDealerDrawScale = 2;
constexpr QPointF kDealerDrawPos{0, -111};
constexpr double kMarkerDelay = 0.3;

QQuickItem* DealerBtn() {
    return TableLayout::Instance()->dealerBtn;
}

/// How many positions the turned table has, and the one that the seat takes.
void LogSeatPos(SeatNum seatNum, const QString& count, const QString& key) {
    const auto& seatPos = HoldemDataManager::Instance().SeatPos;
    const auto position = seatPos.find(seatNum);
    Debug::LogFormat(count, seatPos.size());
    Debug::LogFormat(key, position == seatPos.end() ? SeatNum::NOTSEATED : position->second);
}

}  // namespace

void SeatManager::Subscribe() {
    FeltView::Subscribe();
    Listen(GTOC::NEW_ROUND, this, &SeatManager::NewRound);
    Listen(GTOC::TIME_ROUND_END, this, &SeatManager::TimeRoundEnd);
    Listen(GTOC::END_GAME, this, &SeatManager::TimeRoundEnd);
    Model().OnAddPlayer.Add(this, &SeatManager::AddPlayer);
    Model().OnRemovePlayer.Add(this, &SeatManager::RemovePlayer);
    DataPool::MyInfo::Instance().OnGoldUpdated.Add(this, &SeatManager::RefreshSitDownBtns);
}

void SeatManager::PreMoveTable() {
    FeltView::PreMoveTable();
    // Lowered here so that the next turn of the table slides the seats by way of the middle; the
    // end of Reposition raises it again.
    Model().RepositionEnd = false;
}

Seat* SeatManager::SeatOf(SeatNum seatNum) const {
    // Uses find because operator[] would add a null seat to the map, and the loops over gameSeats_
    // dereference each entry.
    const auto seat = gameSeats_.find(seatNum);
    return seat == gameSeats_.end() ? nullptr : seat->second;
}

Player* SeatManager::PlayerAt(SeatNum seatNum) const {
    const Seat* seat = SeatOf(seatNum);
    return seat && seat->IsSitDown() ? &seat->View() : nullptr;
}

SeatInfo* SeatManager::GetSeatInfo(SeatNum seatNum) const {
    const Seat* seat = SeatOf(seatNum);
    return seat ? seat->CurrentSeatInfo() : nullptr;
}

QQuickItem* SeatManager::GetSeatTransform(SeatNum seatNum) const {
    Debug::LogFormat("GetSeatTransform {0}", seatNum);
    return GetSeatInfo(seatNum);
}

// ---- The layout

void SeatManager::OnSetTableInfoCompleted() {
    Debug::Log("SeatManager OnSetTableInfoCompleted");
    // The map is emptied before the loop, so no lookup can reach a seat that has already gone back
    // to the pool. Each seat is cleared first, so the pool gets it without a player.
    for (const auto& [seatNum, seat] : std::exchange(gameSeats_, {})) {
        seat->Clear();
        ObjectPool::Instance()->Return(PoolType::Seat, seat);
    }
    SetSeat();

    const bool seated = Model().MySeatNum != SeatNum::NOTSEATED;
    ShowSitDownBtns(!Model().IsTournamentChannel() && !seated);
    if (seated) {
        // SetSeat has already put the seats at their turned places, so no first slide is due and
        // the pot can be checked now instead of from a seat's callback.
        Model().RepositionEnd = true;
        ChipManager::Instance()->CheckPot();
    }
    SetDealerBtnPos();
}

void SeatManager::SetSeat() {
    const TableLayout& layout = *TableLayout::Instance();
    for (SeatInfo* unturned : layout.SeatInfos()) {
        const auto seatNum = static_cast<SeatNum>(unturned->seatNum());
        if (Model().MySeatNum != SeatNum::NOTSEATED) {
            Debug::LogFormat("SeatManager SetSeat {0}", seatNum);
            LogSeatPos(seatNum, "SeatManager SetSeat HoldemDataManager.Instance.SeatPos {0}",
                       "SeatManager SetSeat seatPosKey {0}");
        }
        // PlaceOf may have no turned place for the seat, and then it stays at its place in the
        // unturned layout.
        SeatInfo* turned = layout.PlaceOf(seatNum);
        SeatInfo* place = turned ? turned : unturned;
        Seat* seat = gameSeats_[seatNum] = ObjectPool::Instance()->Get<Seat>(PoolType::Seat, place);
        // Comes before SetPlayerInfo, which needs the place that is stored here.
        seat->InitSeat(seatNum, place);
        if (const PlayerInfoPtr info = Model().GetPlayerInfo(seatNum)) seat->SetPlayerInfo(*info);
    }
}

void SeatManager::AddPlayer(bool me, const PlayerInfoPtr& info) {
    Seat* seat = SeatOf(info->SeatNum);
    if (!seat) return;
    seat->SetPlayerInfo(*info);
    // Hides the button at the place where the seat stands now; after Reposition, CurrentSeatInfo
    // may be another place.
    seat->CurrentSeatInfo()->showSitDown = false;
    if (!me) return ReserveSeat(info->SeatNum);
    // Turns the table before the buttons are updated, because ShowSitDownBtns writes to the places
    // that the seats have after the turn.
    Reposition();
    ShowSitDownBtns(false);
}

void SeatManager::RemovePlayer(bool me, SeatNum seatNum) {
    Seat* seat = SeatOf(seatNum);
    if (!seat) return;
    seat->Clear();
    // Wiped before the turn, while the seat still points to the place that shows the marker.
    seat->CurrentSeatInfo()->blind = QString();
    if (me) Reposition();
    ReserveSeat(seatNum);
    RefreshSitDownBtns();
}

void SeatManager::Reposition() {
    Debug::Log("SeatManager Reposition");
    const Action checkPot = [] { ChipManager::Instance()->CheckPot(); };
    for (const auto& [seatNum, seat] : gameSeats_) {
        Debug::LogFormat("SeatManager Reposition key {0}", seatNum);
        if (seatNum != Model().MySeatNum) {
            LogSeatPos(seatNum, "SeatManager Reposition HoldemDataManager.Instance.SeatPos {0}",
                       "SeatManager Reposition seatPosKey {0}");
        }
        SeatInfo* place = TableLayout::Instance()->PlaceOf(seatNum);
        // The map is sorted by seat number, and just the highest one carries the callback, so the
        // pot is checked once for a turn and not once for each seat. With seats 1, 3 and 9 it goes
        // with seat 9.
        if (place) seat->Reposition(place, seatNum == gameSeats_.rbegin()->first ? checkPot : Action());
    }
    // Has to follow the loop: Seat::Reposition reads the flag at once, and raising it earlier
    // would turn the first slide into a jump.
    Model().RepositionEnd = true;
    // Each moved seat already points to its new place, though it may still be sliding, so the
    // button goes straight to where the dealer will be.
    SetDealerBtnPos();
}

// ---- Empty seats

bool SeatManager::IsReserved(SeatNum seatNum) {
    const auto state = Model().SeatStates.find(seatNum);
    // Reservations count in ring games alone, and a seat without an entry in SeatStates is free.
    return Model().IsHoldemRing() && state != Model().SeatStates.end() && state->second.IsReserve();
}

void SeatManager::ShowSitDownBtns(bool show) {
    // Clears each place of the layout first, since a place that no seat stands on after a turn is
    // not reached by the loop below.
    for (SeatInfo* place : TableLayout::Instance()->AllSeatInfos()) place->showSitDown = false;
    for (const auto& [seatNum, seat] : gameSeats_) {
        seat->CurrentSeatInfo()->showSitDown = show && !seat->IsSitDown();
        seat->CurrentSeatInfo()->canSitDown = !IsReserved(seatNum);
    }
    ShowReservations();
}

void SeatManager::RefreshSitDownBtns() {
    // This can turn the buttons on but not off: for a seated user or in a tournament it leaves
    // them as they are.
    if (!Model().IsTournamentChannel() && Model().IsObserver()) ShowSitDownBtns(true);
}

void SeatManager::ShowReservations() {
    for (SeatInfo* place : TableLayout::Instance()->AllSeatInfos()) place->reserved = false;
    for (const auto& [seatNum, seat] : gameSeats_) {
        seat->CurrentSeatInfo()->reserved = IsReserved(seatNum) && !seat->IsSitDown();
    }
}

void SeatManager::ReserveSeat(SeatNum seatNum) {
    if (SeatInfo* place = GetSeatInfo(seatNum)) place->canSitDown = !IsReserved(seatNum);
    ShowReservations();
}

void SeatManager::DisableAllSitDownBtn(SeatNum seatNum) {
    for (const auto& [other, seat] : gameSeats_) {
        // While seatNum is reserved, the result is false for each seat. Once it is released, each
        // seat goes by its own state: if 3 is released and 5 is still reserved, 5 alone stays
        // blocked.
        seat->CurrentSeatInfo()->canSitDown = !IsReserved(seatNum) && !IsReserved(other);
    }
    ShowReservations();
}

void SeatManager::OnClickSitDown(SeatNum seatNum) {
    const TableFocus& focus = TableFocus::Current();
    const int64_t gold = DataPool::MyInfo::Instance().Gold();
    const int64_t buyInMin = DataPool::ChannelInfo::Instance().GetChannelBuyinMinMax(focus.CID()).first;
    Debug::LogFormat("OnClickSitDown MyChip: {0} BuyInMin: {1}", gold, buyInMin);
    // Gold equal to the minimum is enough. Past this check, a ring game asks for a reservation,
    // and other tables send the request to sit at once.
    if (gold < buyInMin) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationInGame(Model().IsFreeChannel() ? 31 : 32));
    } else if (Model().IsHoldemRing()) {
        GAME::ReserveSeat::Instance().Send(Model().CID, Model().TID, ToNumber(seatNum), true);
    } else {
        GAME::SitTable::Instance().Send(focus.CID(), focus.TID(), ToNumber(seatNum));
    }
}

// ---- The dealer button and the blinds

QPointF SeatManager::GetDealerBtnPos() const {
    const TableLayout& layout = *TableLayout::Instance();
    // Without places there is no front() to fall back on below, so the result is the origin.
    if (layout.SeatInfos().empty()) return {};
    const SeatInfo* place = GetSeatInfo(Model().CurrentDealer);
    // The dealer's seat may not be in the map; then the user's own seat is tried, and after it the
    // first place of the layout.
    if (!place) place = GetSeatInfo(Model().MySeatNum);
    return Transform::WorldPosition((place ? place : layout.SeatInfos().front())->dealerBtnPos);
}

void SeatManager::NewRound() {
    DealerBtn()->setVisible(true);
    Animate(DealerBtn()).Move(GetDealerBtnPos(), SEAT_MOVE_DURATION);
    // Waits for the button's slide and a further 0.3 seconds, so the blinds appear once it has
    // landed.
    Invoke("ShowMarkers", SEAT_MOVE_DURATION + kMarkerDelay, [this] { ShowMarkers(); });
}

void SeatManager::TimeRoundEnd() {
    // A round that ends before the delay is over would otherwise get its blind markers back after
    // they were wiped.
    CancelInvoke("ShowMarkers");
    ShowBlind(false);
    DealerBtn()->setVisible(true);
}

void SeatManager::SetDealerBtnPos() {
    // A slide that is still running would pull the button away from the position set below.
    KillTweens(DealerBtn());
    DealerBtn()->setScale(kDealerBtnScale);
    Transform::SetWorldPosition(DealerBtn(), GetDealerBtnPos());
    ShowMarkers();
}

void SeatManager::ShowMarkers() {
    DealerBtn()->setVisible(Model().IsShowDealerBtn());
    // The blinds are marked during the Deal round; in later rounds the same call wipes them.
    ShowBlind(Model().CurrentRound() == RoundName::Deal);
}

void SeatManager::ShowBlind(bool show) {
    for (SeatInfo* place : TableLayout::Instance()->AllSeatInfos()) place->blind = QString();
    if (!show) return;
    for (const auto& [seatNum, seat] : gameSeats_) {
        const PlayerInfoPtr info = Model().GetPlayerInfo(seatNum);
        if (info && info->Blind != Blind::None) seat->CurrentSeatInfo()->blind = EnumName(info->Blind);
    }
}

void SeatManager::DealerBtnMoveToCenter() {
    Transform::SetLocalPosition(DealerBtn(), kDealerDrawPos);
    DealerBtn()->setScale(kDealerDrawScale);
    DealerBtn()->setVisible(true);
}

void SeatManager::DealerSelection(Action callback) {
    Animate(DealerBtn()).Scale(kDealerBtnScale, SEAT_MOVE_DURATION);
    // Shrinks from the draw's scale of 2 to 0.75 while it travels. Both tweens take equally long,
    // so the callback on the move comes when the size is right too.
    Animate(DealerBtn()).Move(GetDealerBtnPos(), SEAT_MOVE_DURATION).OnComplete(std::move(callback));
}

// ---- What is passed on to a seat

void SeatManager::ShowWinner(const std::vector<Winner>& winners) {
    for (const Winner& winner : winners) {
        if (Player* player = PlayerAt(winner.SeatNum)) player->ShowWinner();
    }
    if (EmoticonBalloon* balloon = EmoticonBalloon::Instance()) balloon->Show();
}

void SeatManager::WinAmountAni(SeatNum seatNum, int64_t winAmount, Action completeCallback) {
    // With nobody in the seat nothing plays, and completeCallback is not called.
    if (Player* player = PlayerAt(seatNum)) player->WinAmountAni(winAmount, std::move(completeCallback));
}

void SeatManager::Reset(SeatNum seatNum) {
    if (Player* player = PlayerAt(seatNum)) player->OnResetPlayerInfo();
}

void SeatManager::ReturnChips(SeatNum seatNum, int64_t chips) {
    if (Player* player = PlayerAt(seatNum)) player->ReturnChips(chips);
}

void SeatManager::UserChat(SeatNum seatNum, int32_t id) {
    // Goes to the seat and not through PlayerAt, because an emote also plays on an empty seat.
    if (Seat* seat = SeatOf(seatNum)) seat->UserChat(id);
}

}  // namespace Corvane::Holdem
