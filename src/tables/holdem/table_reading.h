#pragma once

#include <QStringList>

#include "data/fields.h"
#include "data/server_info.h"
#include "rules/game_define.h"

/// Small things that the sources of the Hold'em model share. Not for use outside this folder.
namespace Corvane::TableReading {

inline DateTime ServerNow() {
    return DataPool::ServerInfo::Instance().ServerTimeNow();
}

inline TimeSpan SpanOf(double seconds) {
    // No wait is longer than a year; the bound keeps an absurd one from overflowing the clock.
    constexpr double kLimit = 366 * 24 * 3600.0;
    return TimeSpan(CommonUtil::RoundHalfToEven(std::clamp(seconds, -kLimit, kLimit) * 1000));
}

inline QStringList CardsOf(const Json& record, std::string_view key) {
    const auto cards = Fields(record).GetList<QString>(key);
    return {cards.begin(), cards.end()};
}

inline bool IsSeat(GameDefine::SeatNum seatNum) {
    return seatNum >= GameDefine::SeatNum::SeatNum1 && seatNum <= GameDefine::SeatNum::SeatNum9;
}

/// How much of the board is out in that round.
inline int BoardSizeOf(GameDefine::RoundName round) {
    if (round < GameDefine::RoundName::Flop) return 0;
    return std::min(ToNumber(round) + 1, GameDefine::MAX_COMMUNITYCARD);
}

}  // namespace Corvane::TableReading
