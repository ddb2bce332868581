/*
 * Plays short shoes into a baccarat score board and compares its roads, counters and predictions
 * with the expected ones. Play turns a string of letters into results numbered from 1 and adds
 * them in order; Draw turns a road back into letters, one word per column. A board keeps what it
 * has, so a second Play on it acts as a second shoe.
 */
#include "platform/json.h"
#include "rules/baccarat_score_board_info.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using Board = BaccaratScoreBoardInfo;

/// One shoe: T, P or B for each game.
void Play(Board& board, std::string_view shoe, bool asText = false) {
    // The place in "TPB" becomes m_type: T is 0, P is 1, B is 2.
    for (size_t game = 0; game < shoe.size(); ++game) {
        const Json result{{"seq", game + 1},
                          {"m_type", std::string_view("TPB").find(shoe[game])},
                          {"m_val", 6},
                          {"pair_p", game == 0},
                          {"pair_b", false}};
        board.AddData(asText ? Json(result.dump()) : result);
    }
}

char Letter(const Board::ScoreBoardData& cell) {
    return ".TPB"[ToNumber(cell.ResultType)];
}
char Letter(const Board::ChinessPoint& cell) {
    return ".+-"[ToNumber(cell.CPType)];
}

/// Column by column from the top; "." is a gap.
QString Draw(const auto& road) {
    // Gaps under a column's last cell are cut but those above a cell stay, so a tail in row six
    // reads ".....T".
    QString drawing;
    for (const auto& column : road) {
        for (const auto& cell : column) drawing += Letter(cell);
        while (drawing.endsWith('.')) drawing.chop(1);
        drawing += ' ';
    }
    return drawing.trimmed();
}

using ScoreBoard = ClientTest;

TEST_F(ScoreBoard, AShoeFillsEveryRoad) {
    Board board;
    EXPECT_EQ(board.TieCountInfo(), "0 (00.0%)");
    Play(board, "BPPBBBPBT");
    EXPECT_EQ(Draw(board.BigRoad()), "B PP BBB P BT");
    EXPECT_EQ(Draw(board.BeadPlate()), "BPPBBB PBT");
    // The tie adds no mark. The second P looks left at a column one deep and gives -, while the
    // second B of BBB finds a neighbour in row two and gives +.
    EXPECT_EQ(Draw(board.GetBigEyeRoad(0)), "-- + ---");
    EXPECT_EQ(Draw(board.GetSmallRoad(0)), "- + --");
    EXPECT_EQ(Draw(board.GetCockroachRoad(0)), "+");

    EXPECT_EQ(board.BigEyeRoadPrediction(), Board::Prediction(Board::Color_Banker, Board::Color_Player));
    EXPECT_EQ(board.SmallRoadPrediction(), Board::Prediction(Board::Color_Player, Board::Color_Banker));
    EXPECT_EQ(board.RoundCount(), "Round 09");
    // The winning value is 6 in all nine games, yet only the five banker wins count: 5 / 9 is
    // 55.6%.
    EXPECT_EQ(board.Super6CountInfo(), "5 (55.6%)");
    EXPECT_EQ(board.PlayerPairCountInfo(), "1 (11.1%)");

    Board sixteen;
    Play(sixteen, "TPPPPPPPBBBBBBBB");
    EXPECT_EQ(sixteen.TieCountInfo(), "1 (6.3%)") << "a half is rounded up";
    EXPECT_EQ(sixteen.PlayerPairCountInfo(), "1 (6.3%)");

    // Widths of 5 and 2 both come out as six columns, while 20 is met in full.
    EXPECT_EQ(board.GetBigRoad(5).size(), 6);
    EXPECT_EQ(board.GetBigRoad(20).size(), 20);
    EXPECT_EQ(board.GetBigEyeRoad(2).size(), 6);
}

TEST_F(ScoreBoard, TheBigRoadIsTheSameInTheLobbyAndAtTheTable) {
    // In the last shoe the first B run holds row six of column two, so the P run turns right one
    // row higher.
    const std::pair<const char*, const char*> shoes[] = {
        {"TTPB", "TTP B"},
        {"BTBP", "BTB P"},
        {"BBBBBBT", "BBBBBB .....T"},
        {"BBBBBBBBPPPPPPPPB", "BBBBBB PPPPPB B...PB ....P ....P"},
    };
    for (const auto& [shoe, drawing] : shoes) {
        for (const bool asText : {false, true}) {
            Board board;
            Play(board, shoe, asText);
            EXPECT_EQ(Draw(board.BigRoad()), drawing);
            // Results that arrive as JSON text fill the big road but not the bead plate.
            EXPECT_EQ(board.BeadPlateCount() == 0, asText);
        }
    }
}

TEST_F(ScoreBoard, ADerivedRoadHasATailToo) {
    Board board;
    Play(board, "BPBPBPBPBP");
    EXPECT_EQ(Draw(board.GetBigEyeRoad(0)), "++++++ .....+ .....+");
}

TEST_F(ScoreBoard, ANewShoeGoesOnFromTheLastCellAndLeavesTheOldOneAlone) {
    Board board;
    Play(board, "BBPPB");
    Play(board, "BBBP");
    // The repeated seq 1 opens a new column although the last cell is also B. That opening B gives
    // no derived mark, but the three games after it are compared with the old columns.
    EXPECT_EQ(Draw(board.BigRoad()), "BB PP B BBB P");
    EXPECT_EQ(Draw(board.GetBigEyeRoad(0)), "++ - + -");
}

TEST_F(ScoreBoard, AnIncompleteResultIsNotStored) {
    Board board;
    EXPECT_THROW(board.AddData({{"seq", 1}, {"m_type", 1}}), std::exception);
    EXPECT_TRUE(board.LastGameResultData().IsNoResult());
    EXPECT_EQ(board.BigEyeRoadPrediction(), Board::Prediction(0, 0));
}

}  // namespace
}  // namespace Corvane
