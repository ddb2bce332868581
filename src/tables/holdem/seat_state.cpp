/*
 * Fills a seat from a Json record, and empties it by building it anew from its number alone.
 */
#include "tables/holdem/seat_state.h"

#include "data/fields.h"

namespace Corvane {

SeatState::SeatState(GameDefine::SeatNum seatNum, const Json& seatState) : SeatNum(seatNum) {
    ChangeState(seatState);
}

void SeatState::ChangeState(const Json& seatState) {
    const Fields fields(seatState);
    fields.Read("state", State);
    ReserveTime = CommonUtil::ConvertTo<DateTime>(Optional(seatState, "reserveTime"));
    fields.Read("userkey", UserKey);
}

void SeatState::AddPlayer() {
    // Starts from an empty seat, so no ReserveTime or UserKey of an earlier reservation outlives
    // the sit-down.
    RemovePlayer();
    State = NetCommon::INGAME_SEAT_STATE::sit_seat;
}

void SeatState::RemovePlayer() {
    *this = SeatState(SeatNum);
}

}  // namespace Corvane
