#pragma once

#include "engine/clock.h"
#include "platform/json.h"
#include "protocol/net_common.h"
#include "rules/game_define.h"

namespace Corvane {

/// Whether a seat of a ring table is free, taken, or held for somebody who is buying in.
struct SeatState {
    explicit SeatState(GameDefine::SeatNum seatNum = {}) : SeatNum(seatNum) {}
    SeatState(GameDefine::SeatNum seatNum, const Json& seatState);

    void ChangeState(const Json& seatState);
    void AddPlayer();
    void RemovePlayer();

    bool IsReserve() const { return State == NetCommon::INGAME_SEAT_STATE::reserve_seat; }

    GameDefine::SeatNum SeatNum;
    NetCommon::INGAME_SEAT_STATE State = NetCommon::INGAME_SEAT_STATE::empty_seat;
    /// When it was reserved, and by whom.
    DateTime ReserveTime = kMinDateTime;
    QString UserKey;
};

}  // namespace Corvane
