/*
 * Fills the rows of the prize tables from JSON, column by column, and writes them out again as
 * text for the log. The members have no initial values, so a constructor has to set each of them.
 * The values are kept as they were read, apart from one total that is worked out from its row.
 */
#include "data/tournament/prize_records.h"

#include "data/fields.h"
#include "engine/format.h"

namespace Corvane::DataPool {

// The group's own number is not read here: GetPrizeGroup takes it from the key of the table entry.
MTTPrizeGroup::MTTPrizeGroup(const Json& row) {
    const Fields fields(row);
    fields.Read("user_min", UserMin);
    fields.Read("user_max", UserMax);
    fields.Read("prize_count", PrizeCount);
}

QString MTTPrizeGroup::ToString() const {
    return Format("UserMin: {0} UserMax: {1} PrizeCount: {2}", UserMin, UserMax, PrizeCount);
}

MTTPrizeSub::MTTPrizeSub(const Json& row) {
    const Fields fields(row);
    fields.Read("prize_group", PrizeGroup);
    fields.Read("sub_seq", SubSeq);
    fields.Read("rank_top", RankTop);
    fields.Read("rank_bottom", RankBottom);
    // A fraction of the total: 0.25 is a quarter, which the prize list shows as "25.00%".
    fields.Read("prize_rate", PrizeRate);
    fields.Read("rank_range", RankRange);
}

QString MTTPrizeSub::ToString() const {
    return Format("PrizeGroup: {0} SubSeq: {1} RankTop: {2} RankBottom: {3} PrizeRate: {4} RankRange: {5}", PrizeGroup,
                  SubSeq, RankTop, RankBottom, PrizeRate, RankRange);
}

MTTPrizeTicketDyn::MTTPrizeTicketDyn(const Json& row) {
    const Fields fields(row);
    // The columns count from 1 and the array from 0, so Ranks[0] comes from "rank_1" and the last
    // element from "rank_14".
    for (size_t i = 0; i < Ranks.size(); ++i) fields.Read(fmt::format("rank_{}", i + 1), Ranks[i]);
    fields.Read("winner_count", WinnerCount);
}

QString MTTPrizeTicketDyn::ToString() const {
    return Format("Ranks : {0} WinnerCount: {1}", fmt::to_string(fmt::join(Ranks, ", ")), WinnerCount);
}

MTTPCTPrizeTicket::MTTPCTPrizeTicket(const Json& row) {
    const Fields fields(row);
    fields.Read("prize_cnt", PrizeCnt);
    fields.Read("main_cnt", MainCnt);
    fields.Read("main_prize", MainPrize);
    fields.Read("sub_cnt", SubCnt);
    fields.Read("sub_prize", SubPrize);
    fields.Read("sys_fee", SysFee);
    // Counts tickets, not money: 2 places with 3 tickets and 4 places with 1 make 10. Widened
    // first, since the product of two large uint16_t values does not fit an int.
    TotalPrize = int64_t{MainCnt} * MainPrize + int64_t{SubCnt} * SubPrize;
}

QString MTTPCTPrizeTicket::ToString() const {
    return Format("PrizeCnt: {0} MainCnt: {1} MainPrize: {2} SubCnt: {3} SubPrize: {4} SysFee: {5} TotalPrize: {6}",
                  PrizeCnt, MainCnt, MainPrize, SubCnt, SubPrize, SysFee, TotalPrize);
}

// The row names no place. GuaranteePrizes gives one place to each row of the group, in the order
// of SubSeq.
MTTPrizeGuarantee::MTTPrizeGuarantee(const Json& row) {
    const Fields fields(row);
    fields.Read("prizeGtdGroup", PrizeGtdGroup);
    fields.Read("sub_seq", SubSeq);
    fields.Read("prize_rate", PrizeRate);
}

QString MTTPrizeGuarantee::ToString() const {
    return Format("PrizeGtdGroup: {0} SubSeq: {1} PrizeRate: {2}", PrizeGtdGroup, SubSeq, PrizeRate);
}

}  // namespace Corvane::DataPool
