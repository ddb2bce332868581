/*
 * Checks the ranking and table lists that are built from server replies. Most ranking tests go
 * through Rank(), which loads prize groups, lists tournament 1 and hands a reply to the shared
 * TournamentRankInfo; Rows() then turns the result into short strings of rank, nick and prize.
 * Players with chips are ordered by stack and those who are out by drop time, and tied players
 * share a rank. The last test does the same kind of check on TournamentTableInfo, where several
 * sources decide which tables are the user's own.
 */
#include "data/player/my_info.h"
#include "data/texts/money_text.h"
#include "data/tournament/tournament_rank_info.h"
#include "data/tournament/tournament_table_info.h"
#include "foundation/convert.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

using testing::ElementsAre;

class RankingTest : public ClientTest {
protected:
    /// Ten players and a pool of $100. B is in both lists with chips, X without.
    static Json Reply() {
        // The rows mix the keys "nick" and "tmt_nick", and "chip" and "chips", since either
        // spelling has to be read.
        Json reply = Json::parse(R"({"prizeSum":125000000, "liveCnt":3, "tmt_nick":"C_2", "rankList":[
            {"nick":"C_2","chip":1001}, {"tmt_nick":"A","chips":5000}, {"nick":"B","chip":1001}, {"nick":"X","chip":0}]})");
        // D dropped twice, at 1 and at 9, and the later time counts. Each entry is JSON text
        // inside the JSON, hence the dump().
        for (const auto& [nick, time] : std::vector<std::pair<const char*, int>>{
                 {"D", 1}, {"B", 2}, {"E", 8}, {"F", 7}, {"G", 7}, {"X", 3}, {"Y", 3}, {"Z", 1}, {"D", 9}}) {
            reply["dropList"].push_back(Json{{"nick", nick}, {"dropTime", time}}.dump());
        }
        return reply;
    }

    // The tournament has to be listed before the reply is set, because a reply for an unknown id
    // changes nothing.
    QStringList Rank(const char* changes, const Json& reply = Reply()) {
        LoadPrizeGroups();
        ListTournaments({Tournament(1, -1h, changes)});
        ranking.SetTournamentRankList(1, reply);
        return Rows();
    }

    QStringList Rows() const {
        QStringList rows;
        for (const auto& row : ranking.RankInfoList)
            rows << Format("{0} {1} {2}", row.Rank, row.Nick, row.Prize).trimmed();
        return rows;
    }

    DataPool::TournamentRankInfo& ranking = DataPool::TournamentRankInfo::Instance();
};

// B's chips outweigh its drop time of 2, while X, with none, is placed by its drop time of 3. F
// and G both left at 7 and cover places 6 and 7, worth $10 and nothing, so each gets $5. The next
// rank is 8, as a tie uses up the places that it covers.
TEST_F(RankingTest, TiesShareARankAndThePrizesThatTheyCover) {
    EXPECT_THAT(Rank("{}"), ElementsAre("1 A 5,000", "2 C 1,001", "2 B 1,001", "4 D Prize $10", "5 E Prize $10",
                                        "6 F Prize $5", "6 G Prize $5", "8 X", "8 Y", "10 Z"));
    EXPECT_EQ(ranking.MyRank(), 2);
    // The average is (5000 + 1001 + 1001) / 3 = 2334; X's empty stack counts neither there nor in
    // the minimum.
    EXPECT_EQ(std::tuple(ranking.MaxChip(), ranking.AvgChip(), ranking.MinChip()), std::tuple(5000, 2334, 1001));

    Registry().SetMyTournamentNick(1, "D");
    EXPECT_EQ(ranking.MyRankInfo()->Rank, 4);
    // MyRank() is 0 for a player who is out, although the row still holds rank 4.
    EXPECT_EQ(ranking.MyRank(), 0);
}

// Once the state is 2, D leads with the latest drop time and the average is 0. A next_mtt_id keeps
// the order by chips; multi_phase without one does not.
TEST_F(RankingTest, AnEndedTournamentGoesByDropTimeUnlessAPhaseFollows) {
    EXPECT_THAT(Rank(R"({"mtt_state":2})").mid(0, 2), ElementsAre("1 D Prize $100", "2 E"));
    EXPECT_EQ(ranking.AvgChip(), 0);
    EXPECT_EQ(Rank(R"({"mtt_state":2, "next_mtt_id":2})").first(), "1 A 5,000");
    EXPECT_EQ(Rank(R"({"mtt_state":2, "multi_phase":2, "reg_cnt":30})").first(), "1 D Prize $40");
}

// $100 buys six tickets of $16, so place 6 is a ticket and place 7 the $4 left over. F and G tie
// for both, and each shows the whole ticket.
TEST_F(RankingTest, TicketsAreNotShared) {
    LoadTicket(16 * kDollar);
    EXPECT_THAT(Rank(R"({"prize_type":1, "prize_product_uid":"50"})").mid(5, 3),
                ElementsAre("6 F Prize Tx1", "6 G Prize Tx1", "8 X"));
}

TEST_F(RankingTest, AbsurdPrizesThatAreSharedAddUpToTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    LoadPrizeGroups();
    // One row pays the full pool to each of places 1 to 9, so places 6 and 7 together would be
    // twice kMax. The sum stops at kMax and each gets half. Rank() can't be used here, since it
    // would call LoadPrizeGroups again after this row is loaded.
    Load(Table::MTTPrizeSub, "id,prize_group,sub_seq,rank_top,rank_bottom,prize_rate,rank_range\n1,2,1,1,9,1,9\n");
    ListTournaments({Tournament(1, -1h)});
    Json reply = Reply();
    reply["prizeSum"] = kMax;
    ranking.SetTournamentRankList(1, reply);
    const QString half = CommonUtil::ConvertChipToString(CommonUtil::RoundHalfToEven(static_cast<double>(kMax) / 2));
    EXPECT_THAT(Rows().mid(5, 2), ElementsAre("6 F Prize " + half, "6 G Prize " + half));
}

// Sums past int64_t stop at kMax before the division: 2^62 + 2^62 is 2^63, so the average is kMax
// / 2. A stack of -1 is left out of both sum and divisor, even though liveCnt says 3. The last two
// cases have sums of 2^33, which 32 bits would turn into 0.
TEST_F(RankingTest, AbsurdStacksAverageWithinTheLargestAmount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t k2To31 = int64_t{1} << 31;
    constexpr int64_t k2To32 = int64_t{1} << 32;
    constexpr int64_t k2To62 = int64_t{1} << 62;
    const std::pair<std::vector<int64_t>, int64_t> cases[] = {
        {{kMax, 1}, kMax / 2},
        {{k2To62, k2To62}, kMax / 2},
        {{kMax, kMax, -1}, kMax / 2},
        {{k2To31, k2To31, k2To32}, (k2To31 * 2 + k2To32) / 3},
        {{k2To32 + 1, k2To32 - 1}, k2To32},
    };
    ListTournaments({Tournament(1, -1h)});
    for (const auto& [stacks, average] : cases) {
        Json reply = {{"prizeSum", 0}, {"liveCnt", stacks.size()}, {"tmt_nick", ""}, {"dropList", Json::array()}};
        for (size_t i = 0; i < stacks.size(); ++i)
            reply["rankList"].push_back({{"nick", Format("P{0}", i)}, {"chip", stacks[i]}});
        ranking.SetTournamentRankList(1, reply);
        EXPECT_EQ(ranking.AvgChip(), average) << testing::PrintToString(stacks);
    }
}

TEST_F(RankingTest, AMalformedReplyLeavesTheRows) {
    const QStringList before = Rank("{}");
    // Added after Rank() so that the update from the good reply does not count as a failure.
    // Neither the unreadable drop entry nor the unknown tournament 404 may raise the event.
    ranking.OnUpdateRankInfoList.Add(this, [] { ADD_FAILURE(); });
    Json reply = Reply();
    reply["dropList"].push_back("{");
    EXPECT_ANY_THROW(ranking.SetTournamentRankList(1, reply));
    ranking.SetTournamentRankList(404, Reply());
    EXPECT_EQ(Rows(), before);
}

TEST_F(RankingTest, BeforeTheStartItHoldsTheRegisteredPlayers) {
    DataPool::MyInfo::Instance().SetNick("Wren");
    ListTournaments({Tournament(1, 1h)});
    const Json reply = {{"list", Json::array({R"({"nick":"Wren","chip":10})", R"({"nick":"Tern","chip":20})"})}};
    ranking.SetTournamentRegUserList(1, reply);
    EXPECT_THAT(Rows(), ElementsAre("1 Tern 20", "2 Wren 10"));
    EXPECT_EQ(ranking.MyRank(), 0);

    // The nick alone gives no rank: MyRank() stays 0 until the user is registered.
    Register(1);
    ranking.SetTournamentRegUserList(1, reply);
    EXPECT_EQ(ranking.MyRank(), 2);
    EXPECT_EQ(ranking.LiveCount, 2u);
}

// A number is shown when it follows the sole underscore. With two underscores, or with letters
// after it, what is left is the text before the first one and a trailing space.
TEST_F(RankingTest, ANickCarriesItsEntryNumber) {
    for (const auto& [nickData, shown] :
         {std::pair("bob", "bob "), {"bob_3", "bob (3)"}, {"bo_b_3", "bo "}, {"bob_x", "bob "}, {"", " "}}) {
        EXPECT_EQ(DataPool::TournamentPlayerInfo(nickData).NickForUI(), shown);
    }
}

// Three ways make a table the user's: a player with userkey 42, a number matched against the text
// "42" (a), the id from SetPlayerTID (b), and IsSitDown (c). Table a's count goes from 9 to 3 once
// its player list arrives. The table without users is dropped and its list is not announced. Q
// leads with 5 chips, and P and R keep their order.
TEST_F(RankingTest, TablesListTheirPlayersAndKnowTheUsers) {
    auto& tables = DataPool::TournamentTableInfo::Instance();
    DataPool::MyInfo::Instance().UserKey = "42";
    tables.IsSitDown = [](const QString& tid) { return tid == "c"; };
    QStringList announced;
    tables.OnUpdateTablePlayerInfo.Add(this, [&](const DataPool::TournamentTableInfo::TableInfo& table) {
        for (const auto& player : table.TournamentPlayerInfos) announced << player.Nick;
    });

    tables.SetTournamentTableList(Json::parse(R"({"tblList":[{"tid":"a","userCnt":9}, {"tid":"empty","userCnt":0},
        {"tid":"b","userCnt":8}, {"tid":"c","userCnt":7}, {"tid":"d","userCnt":6}]})"));
    tables.SetPlayerTID({{"tid", "b"}});
    tables.SetTablePlayerList(Json::parse(R"({"tid":"empty", "list":[{"nick":"Nobody"}]})"));
    tables.SetTablePlayerList(Json::parse(
        R"({"tid":"a", "list":[{"nick":"P","chip":1}, {"nick":"Q","chip":5,"userkey":42}, {"nick":"R","chip":1}]})"));

    QStringList rows;
    for (const auto& table : tables.TableInfoList())
        rows << Format("{0} {1} {2}", table.TID, table.UserCnt, table.IsMyTable());
    EXPECT_THAT(rows, ElementsAre("a 3 True", "b 8 True", "c 7 True", "d 6 False"));
    EXPECT_THAT(announced, ElementsAre("Q", "P", "R"));
}

}  // namespace
}  // namespace Corvane::Samples
