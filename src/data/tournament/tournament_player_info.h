#pragma once

#include "platform/json.h"

namespace Corvane::DataPool {

/// A player in a tournament's ranking or at one of its tables.
struct TournamentPlayerInfo {
    static TournamentPlayerInfo FromRow(const Json& row);
    explicit TournamentPlayerInfo(const QString& nickData, int64_t chip = 0);

    /// As in "Wren (2)".
    QString NickForUI() const;
    /// The same with the user's own nick.
    QString MyNickForUI() const;
    QString ToString() const;

    /// As the server sends it: a re-entry is "Wren_2".
    QString NickData;
    QString Nick;
    int64_t Chip = 0;
    uint16_t ReEntrySeq = 0;
    QString UserKey;
};

/// A row of the ranking.
struct RankInfo : TournamentPlayerInfo {
    QString ToString() const;

    int32_t Rank = 0;
    bool Drop = false;
    /// The value column: chips, or a dropped player's prize.
    QString Prize;
};

}  // namespace Corvane::DataPool
