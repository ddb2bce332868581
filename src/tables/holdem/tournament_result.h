#pragma once

#include <optional>
#include <vector>

#include "tables/holdem/player_info.h"

namespace Corvane {

namespace DataPool {
class TournamentChannel;
}

/// One row of a prize list.
struct PrizeInfo {
    PrizeInfo() = default;
    explicit PrizeInfo(const Json& entry);
    /// The player's own.
    PrizeInfo(int32_t rank, int64_t prize, int32_t productUID);

    bool HasPrize() const { return Prize > 0 || ProductUID > 0; }
    /// The ticket's name, or else the money.
    QString PrizeText() const;
    QString ToString() const;

    QString Nick;
    int32_t Rank = 0;
    int64_t Prize = 0;
    /// The ticket that was won, or 0, and how many of it.
    int32_t ProductUID = 0;
    uint16_t Count = 0;
};

/// How the player's tournament ended.
struct TournamentResult {
    struct ResultPlayerInfo {
        QString UserKey;
        CommonDefine::AvatarID AvatarID{};
        QString Name;

        QString ToString() const;
    };

    /// From the knock-out event. `winners` are those of the last hand.
    TournamentResult(const Json& pack, const std::vector<PlayerInfoPtr>& winners);
    /// From the little that the tournament's own record knows.
    TournamentResult(const DataPool::TournamentChannel& channel, const std::vector<PlayerInfoPtr>& winners);

    bool IsGetPrize() const { return PrizeInfo.HasPrize() || IsAdvancedNextTournament(); }
    bool IsGetTicketPrize() const { return PrizeInfo.ProductUID > 0; }
    /// The prize is a place in the tournament's next phase.
    bool IsAdvancedNextTournament() const;
    int32_t MyRank() const { return PrizeInfo.Rank; }
    QString MyPrize() const { return PrizeInfo.PrizeText(); }

    Corvane::PrizeInfo PrizeInfo;
    uint32_t MTTID = 0;
    uint16_t TotalUserCnt = 0;
    /// The player's best hand of the tournament.
    QString BestHandRank;
    QStringList BestHandCards;
    /// Those whom the player knocked out.
    uint16_t DropPlayerCnt = 0;
    std::vector<ResultPlayerInfo> DropPlayerList;
    /// Who knocked the player out.
    std::optional<ResultPlayerInfo> PlayerWhoE;

private:
    void NameEliminator(const std::vector<PlayerInfoPtr>& winners);
};

}  // namespace Corvane
