/*
 * Checks how a prize pool becomes a list of paid places, a ticket count and the amounts shown for
 * pool and buy-in. The fixture loads small prize tables before each test, and most tests ask the
 * shared TournamentPrizeInfo for a list and compare it place by place. Tests that pay tickets call
 * LoadTicket first, because the ticket's worth decides how many a pool buys. The last two work on
 * a TournamentChannel instead.
 */
#include "data/texts/money_text.h"
#include "data/tournament/tournament_prize_info.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

using enum NetCommon::TMT_PRIZE_TYPE;

class PrizesTest : public ClientTest {
protected:
    void SetUp() override {
        LoadPrizeGroups();
        // The two rows of group 3 stand out of sub_seq order with a row of group 4 between them,
        // so the expected list, 0.75 before 0.25, needs both the filter and the sort.
        Load(Table::MTTPrizeGuarantee, "id,prizeGtdGroup,sub_seq,prize_rate\n1,3,2,0.25\n2,4,1,1\n3,3,1,0.75\n");
        Load(Table::MTTPCTPrizeTicket,
             "reg_cnt,prize_cnt,main_cnt,main_prize,sub_cnt,sub_prize,sys_fee\n100,3,1,3,2,1,0\n");
        QByteArray spread = "ticket_count,winner_count";
        // Each row has to fill 16 columns, two counts and 14 ranks: the text gives four values and
        // repeated(12) the rest. The row for 5 tickets names 15 winners, one more than there are
        // ranks.
        for (int place = 1; place <= 14; ++place) spread += ",rank_" + QByteArray::number(place);
        for (const char* row : {"\n1,1,1,0", "\n3,2,2,1", "\n5,15,1,1"}) spread += row + QByteArray(",0").repeated(12);
        Load(Table::MTTPrizeTicketDyn, spread);
    }

    DataPool::TournamentPrizeInfo& prizes = DataPool::TournamentPrizeInfo::Instance();
};

// Amounts round half to even: 15% of 1,000,005 is 150,000.75 and gives 150,001, while 10% is
// 100,000.5 and gives 100,000. At 300 a ticket, 750 buys two and leaves 150 for one more place;
// 751 leaves 151, paid as 150 and 1. For ticket_product_dyn the spread comes from the row for the
// number of tickets, so 1300, which buys four, finds no row and pays nothing, whereas 200 still
// counts as one ticket.
TEST_F(PrizesTest, EachPrizeTypeHasItsList) {
    const struct {
        NetCommon::TMT_PRIZE_TYPE type;
        int64_t total;
        uint32_t players;
        const char* places;
    } cases[] = {
        {chip_prize, 1'000'005, 10, "400002 150001 150001 100000 100000 100000"},
        {mtt_drop_prize, 1000, 9, "1000"},
        {chip_prize_to_rubby, 1000, 60, ""},
        {guarantee_prize, 1002, 60, "752 250"},
        {guarantee_prize_to_rubby, 1000, 2, "750 250"},
        {mtt_empty_prize, 1000, 20, ""},
        {pct_ticket_prize, 1, 150, "Tx3 Tx1 Tx1"},
        {pct_ticket_prize, 1, 99, ""},
        {pct_ticket_prize, 0, 100, ""},
        // A ticket is worth 300.
        {ticket_product, 299, 20, ""},
        {ticket_product, 600, 20, "Tx1 Tx1"},
        {ticket_product, 750, 20, "Tx1 Tx1 150"},
        {ticket_product, 751, 20, "Tx1 Tx1 150 1"},
        {NetCommon::TMT_PRIZE_TYPE{42}, 300, 20, "Tx1"},
        {ticket_product_dyn, 200, 20, "Tx1"},
        {ticket_product_dyn, 1000, 20, "Tx2 Tx1 100"},
        {ticket_product_dyn, 1300, 20, ""},
        {ticket_product_dyn, 1500, 20, ""},
    };
    LoadTicket(300);
    for (const auto& c : cases) {
        QStringList places;
        for (const auto& place : prizes.GetRankPrizeList(c.type, c.total, c.players, "50", 3, 50)) {
            places << (place.IsTicket ? place.PrizeStr : QString::number(place.Prize));
        }
        EXPECT_EQ(places.join(' '), c.places) << Format("{0} of {1}", c.type, c.total).toStdString();
    }

    const auto second = prizes.GetRankPrizeList(chip_prize, 100 * kDollar, 20, "", 0, 50).at(1);
    EXPECT_EQ(second.PrizeStr + ' ' + second.Rate, "$15 15.00%");
}

TEST_F(PrizesTest, AnUnknownTicketInventsNoPrizes) {
    LoadTicket(300);
    EXPECT_TRUE(prizes.GetRankPrizeList(ticket_product, 1000, 20, "404", 0, 50).empty());
    EXPECT_TRUE(prizes.GetRankPrizeList(ticket_product_dyn, 1000, 20, "51", 0, 50).empty());
    EXPECT_EQ(CountLogged("no ticket for product"), 2);
}

TEST_F(PrizesTest, NoMorePlacesArePaidThanTheTournamentCanHavePlayers) {
    AllowError("the rest are dropped");
    LoadOversizedPrizeTables();
    EXPECT_EQ(prizes.GetRankPrizeList(chip_prize, 1000, 20, "", 0, 50).size(), 50u);
    EXPECT_EQ(CountLogged("the rest are dropped"), 1);

    // Rows that overlap pay each place once, in the order of the rows.
    Load(Table::MTTPrizeSub,
         "id,prize_group,sub_seq,rank_top,rank_bottom,prize_rate,rank_range\n"
         "1,1,1,1,2,0.3,2\n2,1,2,2,3,0.2,2\n3,1,3,1,1,0.1,1\n");
    // Row one pays 300 to places 1 and 2, row two adds just place 3 with 200 because place 2 is
    // taken, and row three adds nothing.
    QStringList places;
    for (const auto& place : prizes.GetRankPrizeList(chip_prize, 1000, 20, "", 0, 50)) {
        places << QString::number(place.Prize);
    }
    EXPECT_EQ(places.join(' '), "300 300 200");
}

// In 16 bits 65,536 tickets would wrap to 0 and 65,537 to 1, as 2^32 would to 0 in 32 bits. The 10
// chips left over are paid when 49 tickets leave a place free, but not when tickets fill all 50.
TEST_F(PrizesTest, AnyNumberOfTicketsPaysNoMorePlacesThanTheTournamentCanHavePlayers) {
    AllowError("the rest are dropped");
    LoadTicket(300);
    // The places paid: tickets, then money for what buys no whole ticket.
    const std::pair<int64_t, const char*> cases[] = {
        {65'536 * 300, "50 Tx1"},
        {65'537 * 300 + 10, "50 Tx1"},
        {(int64_t{1} << 32) * 300, "50 Tx1"},
        {std::numeric_limits<int64_t>::max(), "50 Tx1"},
        {49 * 300 + 10, "49 Tx1, 10"},
    };
    for (const auto& [total, places] : cases) {
        const auto prizeList = prizes.GetRankPrizeList(ticket_product, total, 20, "50", 0, 50);
        QString shown = QString::number(
            std::ranges::count(prizeList, true, &DataPool::TournamentPrizeInfo::RankPrizeInfo::IsTicket));
        shown += ' ' + (prizeList.empty() ? "" : prizeList.front().PrizeStr);
        for (const auto& place : prizeList) {
            if (!place.IsTicket) shown += ", " + QString::number(place.Prize);
        }
        EXPECT_EQ(shown, QString(places)) << total;
    }
}

// 60,100 buys 200 tickets at 300 and the remainder is not counted. The pct_ticket_prize row for
// 100 players gives 1 * 3 + 2 * 1 = 5.
TEST_F(PrizesTest, TicketsAreCountedInAll) {
    LoadTicket(300);
    EXPECT_EQ(prizes.GetTicketCount(ticket_product, 20, 60'100, "50"), 200);
    EXPECT_EQ(prizes.GetTicketCount(ticket_product_dyn, 20, 60'100, "50"), 100);
    EXPECT_EQ(prizes.GetTicketCount(ticket_product, 20, 60'100, "404"), 1);
    EXPECT_EQ(prizes.GetTicketCount(pct_ticket_prize, 100, 0, "50"), 5);
    EXPECT_EQ(prizes.GetTicketCount(pct_ticket_prize, 150, 0, "50"), 1);
}

TEST_F(PrizesTest, ThePoolIsAtLeastTheGuarantee) {
    DataPool::TournamentChannel tournament(Tournament(1, 1h, {{"guarantee", 100'000}, {"buyin", 10 * kDollar}}));
    EXPECT_EQ(tournament.TotalPrize(), 100'000);
    // 80% of the two sums, 150,000 together, is 120,000 and beats the guarantee. The same 80%
    // splits the $10 buy-in into $8 and $2.
    tournament.ApplyState({{"reg_prizeSum", 100'000}, {"add_prizeSum", 50'000}});
    EXPECT_EQ(tournament.TotalPrize(), 120'000);
    tournament.PrizeType = guarantee_prize;
    EXPECT_EQ(tournament.TotalPrize(), 100'000);
    EXPECT_EQ(tournament.BuyInWithFee(), "$8+$2");
}

TEST_F(PrizesTest, AnAbsurdBuyInShowsItsFeeAsTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // With a rate of -1 the prize part is negative, so the fee, which is the buy-in less that
    // part, would exceed int64_t. It has to stop at kMax.
    const DataPool::TournamentChannel tournament(
        Tournament(1, 1h, {{"buyin", kMax}, {"prize_sumRate", -1}, {"prize_type", 0}}));
    EXPECT_EQ(tournament.BuyInWithFee().section('+', 1), CommonUtil::ConvertChipToString(kMax));
}

}  // namespace
}  // namespace Corvane::Samples
