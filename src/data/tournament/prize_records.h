#pragma once

#include <array>
#include <vector>

#include "platform/json.h"

/// The rows of the tournament prize tables. Each throws for a row that lacks one of its columns.
namespace Corvane::DataPool {

/// The prize group of a field of some size; its key is the group's number.
struct MTTPrizeGroup {
    static constexpr char kKeyColumn[] = "prize_group";
    explicit MTTPrizeGroup(const Json& row);
    QString ToString() const;

    uint16_t UserMin, UserMax, PrizeCount;
};

/// A run of places of a prize group, which each win the same share.
struct MTTPrizeSub {
    static constexpr char kKeyColumn[] = "id";
    explicit MTTPrizeSub(const Json& row);
    QString ToString() const;

    uint16_t PrizeGroup, SubSeq, RankTop, RankBottom;
    double PrizeRate;
    uint16_t RankRange;
};

/// How a number of tickets, its key, is spread over the places.
struct MTTPrizeTicketDyn {
    static constexpr char kKeyColumn[] = "ticket_count";
    explicit MTTPrizeTicketDyn(const Json& row);
    QString ToString() const;

    std::array<uint16_t, 14> Ranks;
    uint16_t WinnerCount;
};

/// The tickets that a number of registered players, its key, plays for.
struct MTTPCTPrizeTicket {
    static constexpr char kKeyColumn[] = "reg_cnt";
    explicit MTTPCTPrizeTicket(const Json& row);
    QString ToString() const;

    uint16_t PrizeCnt, MainCnt, MainPrize, SubCnt, SubPrize, SysFee;
    int64_t TotalPrize;
};

/// One place's share of a fixed prize.
struct MTTPrizeGuarantee {
    static constexpr char kKeyColumn[] = "id";
    explicit MTTPrizeGuarantee(const Json& row);
    QString ToString() const;

    uint16_t PrizeGtdGroup, SubSeq;
    double PrizeRate;
};

}  // namespace Corvane::DataPool
