/*
 * Checks the order in which GameStats shows a player's best hand and the texts it makes from a
 * JSON record, building a new GameStats after each change to the record.
 */
#include "screens/account/profile/game_stats.h"

#include "support/client_test.h"

namespace Corvane {
namespace {

using GameStatsTest = ClientTest;

TEST_F(GameStatsTest, TheBestHandIsLaidOutByRank) {
    // Cards rise by rank with the ace low, except in ten to ace, where it closes the row. Cards of
    // equal rank keep the order they came in.
    const std::pair<const char*, const char*> cases[]{{"KS,AS,TS,QS,JS", "TS,JS,QS,KS,AS"},
                                                      {"KD,2H,AC,2S,AD", "AC,AD,2H,2S,KD"},
                                                      {"5H,4H,3H,2H,AH", "AH,2H,3H,4H,5H"},
                                                      {"9S,KD,9H,3C,9D,TC", "3C,9S,9H,9D,TC"}};
    for (const auto& [received, shown] : cases) {
        EXPECT_EQ(GameStats::InShowingOrder(QString(received).split(',')).join(','), shown);
    }
}

TEST_F(GameStatsTest, FiguresFollowTheKindOfGame) {
    // The action counts present are 1 and 3, so the shares are 1/4 and 3/4; the two missing ones
    // read as zero.
    Json record{{"sub_type", 6},  {"total_hand", 12'000}, {"win_cnt", 4'000},
                {"total_tmt", 0}, {"bet_betCnt", 1},      {"bet_foldCnt", 3}};
    const QVariantMap texts = GameStats(record).Texts();
    EXPECT_EQ(texts["totalHand"].toString(), "12,000");
    EXPECT_EQ(texts["avgWinrate"].toString(), "33.3 %");
    EXPECT_EQ(texts["actions"].toStringList().join('|'), "25.0 %|0.0 %|0.0 %|75.0 %");
    EXPECT_EQ(texts["folds"].toStringList().first(), "0.0 %");

    // A half is rounded up: 1 of 16 is 6.25.
    record.update({{"total_hand", 16}, {"win_cnt", 1}, {"bet_betCnt", 15}, {"bet_foldCnt", 1}});
    EXPECT_EQ(GameStats(record).Texts()["avgWinrate"].toString(), "6.3 %");
    // Each share is rounded alone, 93.75 to 93.8 and 6.25 to 6.3, so together they may pass 100.
    EXPECT_EQ(GameStats(record).Texts()["actions"].toStringList().join('|'), "93.8 %|0.0 %|0.0 %|6.3 %");

    // The hands are still in the record, but for this kind of game they do not count as played.
    record["sub_type"] = 9;
    EXPECT_FALSE(GameStats(record).HasPlayed());
}

}  // namespace
}  // namespace Corvane
