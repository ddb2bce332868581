#pragma once

#include <QStringList>
#include <QVariantMap>

#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane {

/// How a player has played one kind of game.
struct GameStats {
    explicit GameStats(const Json& record);

    /// Ring kinds count hands; all others count tournaments.
    static bool IsRingKind(NetCommon::HOLDEM_SUB_TYPE subType);
    /// By rank with aces first, but ten to ace for that straight; five at most.
    static QStringList InShowingOrder(QStringList cards);

    bool HasPlayed() const { return (IsRingKind(SubType) ? TotalHand : TotalTMT) > 0; }
    /// The figures ready to show, by the names that the profile's layout uses.
    QVariantMap Texts() const;

    NetCommon::HOLDEM_SUB_TYPE SubType{};
    uint64_t TotalHand = 0;
    int64_t MaxGain = 0;
    uint64_t WinCount = 0;
    uint64_t TotalTMT = 0;
    uint64_t PrizeCount = 0;
    QString BestHand;
    QStringList BestHandCards;
    /// Raises, calls, checks and folds.
    std::array<uint64_t, 4> ActionCounts{};
    /// Folds before the flop, on it, on the turn and on the river.
    std::array<uint64_t, 4> FoldCounts{};
};

}  // namespace Corvane
