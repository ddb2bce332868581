/*
 * Works out what each place wins from a tournament's total, its number of players and its prize
 * type. GetRankPrizeList chooses the way: shares by prize group, shares of a guarantee, a ticket
 * table by number of players, or tickets bought with the total. It then cuts the list to the
 * places that may be paid. An entry does not carry its place, its position in the list is the
 * place, so the helpers must add entries from first place down. They read the public tables, which
 * have to be filled beforehand; a lookup that finds nothing gives an empty list.
 */
#include "data/tournament/tournament_prize_info.h"

#include "data/catalog/in_app_product_info.h"
#include "data/texts/money_text.h"

namespace Corvane::DataPool {
namespace {

using NetCommon::TMT_PRIZE_TYPE;
using PrizeList = TournamentPrizeInfo::PrizeList;
using RankPrizeInfo = TournamentPrizeInfo::RankPrizeInfo;

/// The two ticket tables end at this key.
constexpr uint32_t kLastTicketRow = 100;

// The first value stays the worth of a single ticket: three tickets worth 50 each keep 50, and
// only the text says "x3".
RankPrizeInfo Tickets(const QString& name, int64_t worth, uint16_t count) {
    return {worth, Format("{0}x{1}", name, count), "-", true};
}

RankPrizeInfo Money(int64_t amount, const QString& rate = "-") {
    return {amount, CommonUtil::ConvertChipToString(amount), rate, false};
}

// A rate of 0.125 on a total of 1,000,000,000 gives 125,000,000, shown as "$125" and "12.50%".
RankPrizeInfo Share(int64_t totalPrize, double rate) {
    return Money(CommonUtil::RoundHalfToEven(rate * totalPrize), Format("{0:.2f}%", rate * 100));
}

// Copies the table, keeps the rows of one group and puts them in the order of SubSeq, which the
// callers rely on for the order of places. Rows with the same SubSeq stay in table order. The
// member pointer lets two row types with differently named group columns share this.
template <class Row>
std::vector<Row> RowsOfGroup(const DataTable<Row>& table, uint16_t Row::*groupField, uint16_t group) {
    std::vector<Row> rows = table.ToList();
    std::erase_if(rows, [&](const Row& row) { return row.*groupField != group; });
    std::ranges::stable_sort(rows, {}, &Row::SubSeq);
    return rows;
}

QString Joined(const auto& rows) {
    QStringList texts;
    for (const auto& row : rows) texts.append(row.ToString());
    return texts.join(", ");
}

// Both ends of a group's range belong to it, and the first match wins if ranges overlap. The
// result is the table entry, because one caller needs its key and another its row.
auto FindGroup(const DataTable<MTTPrizeGroup>& groups, uint32_t playerCount) {
    return std::ranges::find_if(groups, [&](const auto& entry) {
        return entry.second.UserMin <= playerCount && playerCount <= entry.second.UserMax;
    });
}

}  // namespace

PrizeList TournamentPrizeInfo::GetRankPrizeList(TMT_PRIZE_TYPE prizeType, int64_t totalPrize, uint32_t playerCount,
                                                const QString& prizeProductUID, uint32_t prizeGtdGroup,
                                                uint32_t maxPlaces) const {
    Debug::LogFormat("GetRankPrizeList prizeType: {0} TotalPrize {1} playerCount: {2} prizeProductUID: {3}", prizeType,
                     totalPrize, playerCount, prizeProductUID);
    if (totalPrize < 1) return {};
    PrizeList prizes;
    switch (prizeType) {
        using enum TMT_PRIZE_TYPE;
        case mtt_empty_prize: return {};
        case pct_ticket_prize: prizes = GetRankPrizeListForPCT(playerCount, prizeProductUID); break;
        case chip_prize:
        case mtt_drop_prize:
        // One place more than may be paid, so that a table that claims too many is noticed.
        case chip_prize_to_rubby: prizes = GroupPrizes(totalPrize, playerCount, size_t{maxPlaces} + 1); break;
        case guarantee_prize:
        case guarantee_prize_to_rubby:
            prizes = GuaranteePrizes(totalPrize, static_cast<uint16_t>(prizeGtdGroup));
            break;
        // Any type not named above pays tickets bought with the total. The limit is widened before
        // 1 is added, so that with a 64-bit size_t the largest uint32_t does not wrap to 0.
        default: prizes = TicketPrizes(prizeType, totalPrize, prizeProductUID, size_t{maxPlaces} + 1);
    }
    // The guarantee and the table by number of players have no earlier limit, and TicketPrizes may
    // add money places after its tickets. The cut takes the lowest places.
    if (prizes.size() > maxPlaces) {
        Debug::LogWarningFormat(
            "GetRankPrizeList the prize table pays more places than the {0} players; the rest are "
            "dropped",
            maxPlaces);
        prizes.resize(maxPlaces);
    }
    return prizes;
}

// Spreads the total by the rows of the group that covers the player count. A row for place 1 at
// 0.5 and one for places 2 to 3 at 0.15 give three entries. The list keeps no place numbers, so an
// entry's position matches its place only if the rows run down from first place without a gap.
PrizeList TournamentPrizeInfo::GroupPrizes(int64_t totalPrize, uint32_t playerCount, size_t maxPlaces) const {
    const uint16_t group = GetPrizeGroup(playerCount);
    const auto rows = RowsOfGroup(MTTPrizeSub, &DataPool::MTTPrizeSub::PrizeGroup, group);
    Debug::LogFormat("GetRankPrizeList prizeGroup: {0} mttPrizeSub: {1}", group, Joined(rows));
    // Rows that claim the same place pay it once, to the first of them.
    std::vector<bool> paid;
    PrizeList prizes;
    for (const auto& row : rows) {
        if (row.RankTop > row.RankBottom) continue;
        // Indexed by the place itself, so a row that ends at place 9 needs ten elements. Taking
        // the maximum keeps the marks of earlier rows when a later row ends higher up.
        paid.resize(std::max<size_t>(paid.size(), size_t{row.RankBottom} + 1));
        const RankPrizeInfo share = Share(totalPrize, row.PrizeRate);
        // The counter is wider than RankBottom: a uint16_t could never pass 65535, and the loop
        // would not end.
        for (size_t place = row.RankTop; place <= row.RankBottom && prizes.size() < maxPlaces; ++place) {
            if (paid[place]) continue;
            paid[place] = true;
            prizes.push_back(share);
        }
    }
    return prizes;
}

PrizeList TournamentPrizeInfo::GuaranteePrizes(int64_t totalPrize, uint16_t prizeGtdGroup) const {
    const auto rows = RowsOfGroup(MTTPrizeGuarantee, &DataPool::MTTPrizeGuarantee::PrizeGtdGroup, prizeGtdGroup);
    Debug::LogFormat("GetRankPrizeList prizeGtdGroup: {0} mttPrizeGuarantee.Count: {1} mttPrizeGuarantee: {2}",
                     prizeGtdGroup, MTTPrizeGuarantee.size(), Joined(rows));
    PrizeList prizes;
    for (const auto& row : rows) prizes.push_back(Share(totalPrize, row.PrizeRate));
    return prizes;
}

PrizeList TournamentPrizeInfo::GetRankPrizeListForPCT(uint32_t playerCount, const QString& prizeProductUID) const {
    Debug::LogFormat("GetRankPrizeListForPCT playerCount: {0} prizeProductUID: {1}", playerCount, prizeProductUID);
    // Larger fields share the last row: 250 players look up the key "100".
    const auto* row = MTTPCTPrizeTicket.Find(QString::number(std::min(playerCount, kLastTicketRow)));
    if (!row) return {};
    const QString name = InAppProductInfo::Instance().GetItemTicketName(prizeProductUID);
    // The main places come first, then the lesser ones. With MainCnt 2, MainPrize 3, SubCnt 4 and
    // SubPrize 1, two places win three tickets each and the next four win one each. The worth is
    // left at 0, as it is not looked up here.
    PrizeList prizes(row->MainCnt, Tickets(name, 0, row->MainPrize));
    prizes.insert(prizes.end(), row->SubCnt, Tickets(name, 0, row->SubPrize));
    return prizes;
}

PrizeList TournamentPrizeInfo::TicketPrizes(TMT_PRIZE_TYPE prizeType, int64_t totalPrize, const QString& productUID,
                                            size_t maxPlaces) const {
    const InAppProductInfo& catalog = InAppProductInfo::Instance();
    const int64_t worth = catalog.GetItemWorth(productUID);
    Debug::LogFormat("GetRankPrizeList totalPrize: {0} worth: {1}", totalPrize, worth);
    // Must come before the division by worth below; GetTicketCount would answer 1 for such a
    // product and not report it.
    if (worth < 1) {
        Debug::LogWarningFormat("GetRankPrizeList the catalog has no ticket for product {0}", productUID);
        return {};
    }

    // What buys no whole ticket is money for one more place, or for two if it is over half a ticket.
    const int64_t ticketCount = GetTicketCount(prizeType, totalPrize, worth);
    const int64_t half = worth / 2;
    // With a worth of 100, a total of 270 leaves 70, which is over half: two places of money, 50
    // and 20. A total of 250 leaves exactly 50, which is one place. A total below one ticket
    // leaves nothing here, as it is either covered by the single ticket that ticket_product_dyn
    // grants at least, or pays nothing.
    const int64_t remain = totalPrize < worth ? 0 : totalPrize % worth;
    const int extend = (remain > 0) + (remain > half);
    Debug::LogFormat("GetRankPrizeList ticketCount: {0} remain: {1} half: {2} extend: {3}", ticketCount, remain, half,
                     extend);

    const auto tickets = TicketsByPlace(prizeType, ticketCount, maxPlaces);
    // No value means that the tickets cannot be spread, and then no money is paid either. An empty
    // list is a valid answer.
    if (!tickets) return {};
    Debug::LogFormat("GetRankPrizeList winnerCount: {0} tickets Count: {1}", tickets->size(), tickets->size());
    const QString name = catalog.GetItemTicketName(productUID);
    PrizeList prizes;
    for (const uint16_t count : *tickets) prizes.push_back(Tickets(name, worth, count));
    // The half goes first because the rest is never larger than it, so the better place does not
    // win less.
    if (extend == 2) prizes.push_back(Money(half));
    if (extend >= 1) prizes.push_back(Money(extend == 2 ? remain - half : remain));
    return prizes;
}

std::optional<std::vector<uint16_t>> TournamentPrizeInfo::TicketsByPlace(TMT_PRIZE_TYPE prizeType, int64_t ticketCount,
                                                                         size_t maxPlaces) const {
    if (prizeType != TMT_PRIZE_TYPE::ticket_product_dyn) {
        // A ticket a place, for no more places than may be paid, and no more than a prize table can list.
        const int64_t places =
            std::min<int64_t>({ticketCount, static_cast<int64_t>(maxPlaces), std::numeric_limits<uint16_t>::max()});
        // The count cannot be negative, since the total and the worth were both checked to be at
        // least 1 on the way here.
        return std::vector<uint16_t>(static_cast<size_t>(places), 1);
    }
    const auto* row = MTTPrizeTicketDyn.Find(QString::number(ticketCount));
    // WinnerCount comes from the table, and one above the 14 columns would make the copy below run
    // past the array.
    if (!row || row->WinnerCount > row->Ranks.size()) {
        Debug::LogWarningFormat("GetRankPrizeList MTTPrizeTicketDyn cannot spread {0} tickets", ticketCount);
        return std::nullopt;
    }
    return std::vector<uint16_t>(row->Ranks.begin(), row->Ranks.begin() + row->WinnerCount);
}

// Under pct_ticket_prize the count is the sum worked out when the row was read, or 1 without a
// row. For other types it follows from the worth of a ticket.
int64_t TournamentPrizeInfo::GetTicketCount(TMT_PRIZE_TYPE prizeType, uint32_t regCnt, int64_t totalPrize,
                                            const QString& prizeProductUID) const {
    Debug::LogFormat("GetRankPrizeList GetTicketCount prizeType: {0} regCnt: {1} totalPrize: {2} prizeProductUID: {3}",
                     prizeType, regCnt, totalPrize, prizeProductUID);
    if (prizeType != TMT_PRIZE_TYPE::pct_ticket_prize) {
        return GetTicketCount(prizeType, totalPrize, InAppProductInfo::Instance().GetItemWorth(prizeProductUID));
    }
    const auto* row = MTTPCTPrizeTicket.Find(QString::number(regCnt));
    return row ? row->TotalPrize : 1;
}

int64_t TournamentPrizeInfo::GetTicketCount(TMT_PRIZE_TYPE prizeType, int64_t totalPrize, int64_t worth) {
    Debug::LogFormat("GetRankPrizeList GetTicketCount prizeType: {0} totalPrize: {1} worth: {2}", prizeType, totalPrize,
                     worth);
    if (worth < 1) return 1;
    const int64_t count = totalPrize / worth;
    // Whole tickets only: 270 at a worth of 100 buys 2. For ticket_product_dyn the count is also a
    // table key, so it is held between 1 and 100; other types may get 0.
    return prizeType == TMT_PRIZE_TYPE::ticket_product_dyn ? std::clamp<int64_t>(count, 1, kLastTicketRow) : count;
}

uint16_t TournamentPrizeInfo::GetPrizeGroup(uint32_t playerCount) const {
    const auto group = FindGroup(MTTPrizeGroup, playerCount);
    // The group's number exists only as the key of its entry, which has to be converted.
    return group == MTTPrizeGroup.end() ? 0 : CommonUtil::ConvertTo<uint16_t>(group->first);
}

uint16_t TournamentPrizeInfo::GetRankCount(uint32_t playerCount) const {
    const auto group = FindGroup(MTTPrizeGroup, playerCount);
    return group == MTTPrizeGroup.end() ? 0 : group->second.PrizeCount;
}

}  // namespace Corvane::DataPool
