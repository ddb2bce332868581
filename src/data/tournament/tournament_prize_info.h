#pragma once

#include "data/catalog/data_table.h"
#include "data/tournament/prize_records.h"
#include "foundation/vantor_singleton.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// The prize tables. The server only names a tournament's total; what each place wins is worked out here.
class TournamentPrizeInfo : public VantorSingleton<TournamentPrizeInfo> {
public:
    struct RankPrizeInfo {
        /// Money, or the worth of one ticket.
        int64_t Prize = 0;
        QString PrizeStr;
        /// The share of the total, or "-".
        QString Rate;
        bool IsTicket = false;
    };
    /// First place first.
    using PrizeList = std::vector<RankPrizeInfo>;

    /// Pays no more than maxPlaces places: a downloaded table may claim any number of them.
    PrizeList GetRankPrizeList(NetCommon::TMT_PRIZE_TYPE prizeType, int64_t totalPrize, uint32_t playerCount,
                               const QString& prizeProductUID, uint32_t prizeGtdGroup, uint32_t maxPlaces) const;
    PrizeList GetRankPrizeListForPCT(uint32_t playerCount, const QString& prizeProductUID) const;

    /// How many tickets are paid out in all.
    int64_t GetTicketCount(NetCommon::TMT_PRIZE_TYPE prizeType, uint32_t regCnt, int64_t totalPrize,
                           const QString& prizeProductUID) const;
    static int64_t GetTicketCount(NetCommon::TMT_PRIZE_TYPE prizeType, int64_t totalPrize, int64_t worth);

    // 0 when no group covers that many players.
    uint16_t GetPrizeGroup(uint32_t playerCount) const;
    uint16_t GetRankCount(uint32_t playerCount) const;

    DataTable<DataPool::MTTPrizeGroup> MTTPrizeGroup;
    DataTable<DataPool::MTTPrizeSub> MTTPrizeSub;
    DataTable<DataPool::MTTPrizeTicketDyn> MTTPrizeTicketDyn;
    DataTable<DataPool::MTTPCTPrizeTicket> MTTPCTPrizeTicket;
    DataTable<DataPool::MTTPrizeGuarantee> MTTPrizeGuarantee;

private:
    PrizeList GroupPrizes(int64_t totalPrize, uint32_t playerCount, size_t maxPlaces) const;
    PrizeList GuaranteePrizes(int64_t totalPrize, uint16_t prizeGtdGroup) const;
    PrizeList TicketPrizes(NetCommon::TMT_PRIZE_TYPE prizeType, int64_t totalPrize, const QString& productUID,
                           size_t maxPlaces) const;
    std::optional<std::vector<uint16_t>> TicketsByPlace(NetCommon::TMT_PRIZE_TYPE prizeType, int64_t ticketCount,
                                                        size_t maxPlaces) const;
};

}  // namespace Corvane::DataPool
