/*
 * Keeps one seat's player view, chips and hand cards at the place on the felt that seatInfo_
 * points to. InitSeat has to run before SetPlayerInfo, which dereferences that pointer. A change
 * of place takes the bet and the cards off the table, slides the seat through Move and puts them
 * back in Arrive, and the callback runs after that. What Arrive restores is read from
 * HoldemDataManager at that moment, so changes made during the slide are included.
 */
#include "screens/holdem/seats/seat.h"

#include "engine/transform.h"
#include "foundation/debug.h"
#include "screens/holdem/cards/card_manager.h"
#include "screens/holdem/chips/chip_manager.h"
#include "screens/holdem/felt/table_layout.h"
#include "screens/holdem/seats/player.h"
#include "screens/table/chat/emote.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

using namespace GameDefine;

void Seat::Awake() {
    player_ = findChild<Player*>();
}

void Seat::InitSeat(SeatNum seatNum, SeatInfo* seatInfo) {
    seatNum_ = seatNum;
    seatInfo_ = seatInfo;
    setObjectName(Format("seat{0}", ToNumber(seatNum)));
}

void Seat::SetPlayerInfo(const PlayerInfo& info) {
    isSitDown_ = true;
    player_->Set(info, *seatInfo_);
    // During the antes a bet is a blind that has not been posted on screen yet.
    if (HoldemDataManager::Instance().GameState() != GameState::AnteBet) {
        ChipManager::Instance()->SetChip(seatNum_, info.BetAmount);
    }
}

void Seat::Clear() {
    isSitDown_ = false;
    player_->SetActive(false);
}

void Seat::Reposition(SeatInfo* targetSeatInfo, Action callback) {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    // Place 9 is the top of a table of two or six.
    const auto isTop = [](const SeatInfo* place) { return place && place->seatIndex() == 9; };
    Debug::LogFormat("Reposition SeatNum: {0} prevIsTopSeat: {1} IsTopSeat: {2}", seatNum_, isTop(seatInfo_),
                     isTop(targetSeatInfo));
    seatInfo_ = targetSeatInfo;
    // Ends a slide that is still under way, so that two of them do not pull the seat to different
    // places.
    KillTweens(this);
    if (const PlayerInfoPtr info = model.GetPlayerInfo(seatNum_)) player_->Set(*info, *seatInfo_);
    ChipManager::Instance()->ClearChip(seatNum_);
    CardManager::Instance()->RemoveHandCard(seatNum_);

    // SeatManager raises RepositionEnd after its first turn. Until then the trip has two legs of
    // SEAT_MOVE_DURATION each; afterwards it is one of length 0, which still passes through Arrive
    // and the callback.
    if (model.RepositionEnd) return Move(callback, 0);
    const QPointF middle = Transform::WorldPosition(TableLayout::Instance());
    Animate(this).Move(middle, SEAT_MOVE_DURATION).SetEase(Ease::InOutSine).OnComplete([this, callback] {
        Move(callback, SEAT_MOVE_DURATION);
    });
}

void Seat::Move(const Action& callback, double moveDuration) {
    // The lambda holds its own copy of callback, since the caller's reference may be gone when the
    // slide ends.
    Animate(this)
        .Move(Transform::WorldPosition(seatInfo_), moveDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([=, this] {
            Arrive();
            if (callback) callback();
        });
}

void Seat::Arrive() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    Transform::PlaceOn(this, seatInfo_);
    Debug::LogFormat("Seat Move {0}", seatNum_);
    const PlayerInfoPtr info = model.GetPlayerInfo(seatNum_);
    if (!info) return Debug::Log("Seat Move null == player");

    Debug::LogFormat("Seat Move player.OpenCard: {0}", info->OpenCard);
    CardManager::Instance()->AddHandCard(seatNum_, info->OpenCard);
    Debug::LogFormat("Seat Move GameState: {0}", model.GameState());
    // InProgress, though numbered before the deal, is where a watched hand stands until somebody acts.
    if (model.GameState() > GameState::DealHand || model.GameState() == GameState::InProgress) {
        StartRoutine(SetChipAfterMove());
    }
}

Routine Seat::SetChipAfterMove() {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    Debug::LogFormat("Seat SetChipAfterMove {0}", seatNum_);
    // The amount is read after the wait, so a bet that changes while the state is Betting appears
    // at its last value.
    co_await While([&] { return model.GameState() == GameState::Betting; });
    ChipManager::Instance()->SetChip(seatNum_, model.GetPlayerBetAmount(seatNum_));
}

void Seat::UserChat(int32_t id) {
    const auto chat = static_cast<ChatID>(id);
    // Ids up to Macro_Start play as emotes even on an empty seat; higher ones need a seated
    // player's view.
    if (chat <= ChatID::Macro_Start) return findChild<Emote*>()->Play(chat);
    if (isSitDown_) player_->ShowMacro(chat);
}

}  // namespace Corvane::Holdem
