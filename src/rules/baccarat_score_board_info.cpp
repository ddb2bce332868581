/*
 * Stores the results of a table and builds its roads as they arrive. AddData first works out how a
 * result relates to those already stored, then places it on the big road and bead plate, and
 * finally derives the pattern points from the lengths of the runs without ties. Order matters
 * there, because the derived points need the runs as they stood before the new win. The getters
 * return padded copies, so a view cannot alter the stored roads.
 */
#include "rules/baccarat_score_board_info.h"

#include <ranges>

#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/terms.h"

namespace Corvane {
namespace {

using Board = BaccaratScoreBoardInfo;
using CommonUtil::ConvertTo;

Board::ScoreBoardData ReadResult(const Json& entry) {
    // The server counts from 0 for a tie, where we keep 0 for an empty cell.
    const int64_t side = ToNumber(ConvertTo<Board::ResultType>(entry.at("m_type")));
    // After the shift, 0, 1 and 2 from the server are Tie, Player and Banker.
    return {ConvertTo<uint32_t>(entry.at("seq")), static_cast<Board::ResultType>(side + 1),
            ConvertTo<uint16_t>(entry.at("m_val")), ConvertTo<bool>(entry.at("pair_p")),
            ConvertTo<bool>(entry.at("pair_b"))};
}

// Leaves at least one empty column after the road: 5 columns become 6 for a view of 3, and 10 for
// a view of 10.
Board::ResultColumns Padded(Board::ResultColumns columns, size_t boardLength) {
    columns.resize(std::max(columns.size() + 1, boardLength));
    return columns;
}

}  // namespace

Board::Color Board::ScoreBoardData::BoardColor() const {
    if (IsNoResult()) return Color_Empty;
    // Tested before the banker colour, since a Super 6 is a banker win too.
    if (IsSuper6()) return Color_Super6;
    return IsTieWin() ? Color_Tie : IsBankerWin() ? Color_Banker : Color_Player;
}

std::string Board::ScoreBoardData::ToString() const {
    return Format("ScoreBoardData {0}-{1}:{2} IsPlayerPair:{3} IsBankerPair:{4} IsSuper6:{5}", GameCount, ResultType,
                  Number, IsPlayerPair, IsBankerPair, IsSuper6())
        .toStdString();
}

std::string Board::ChinessPoint::ToString() const {
    return Format("ChinessPoint {0}-{1}", GameCount, CPType).toStdString();
}

void Board::AddData(const Json& data) {
    const ScoreBoardData result = ReadResult(Embedded(data));
    // Round 1 starts a new run even when the stored shoe before it ended on the same side.
    const bool opensShoe = result.GameCount == 1 || scoreBoardDataList_.empty();
    // This and the search below must run before the push, or they would see the new result itself.
    const ResultType lastSide = LastWinningSide();
    const bool sameSide = !opensShoe && result.ResultType == lastSide;
    const bool followsAWin = std::ranges::any_of(scoreBoardDataList_, [&](const ScoreBoardData& earlier) {
        return !earlier.IsTieWin() && earlier.GameCount < result.GameCount;
    });
    scoreBoardDataList_.push_back(result);

    // A tie joins whatever run there is, and the first win joins the ties before it.
    const bool joinsTie = !opensShoe && (result.IsTieWin() || lastSide == ResultType::None);
    bigRoad_.Place(result, sameSide || joinsTie, bigRoad_.HasTurned());
    // A text result is already in the list, so the round and percentage texts count it, but the
    // derived roads and predictions do not change.
    if (data.is_string()) return;

    const auto& beads = beadPlate_.Columns();
    // The bead plate ignores sides: a result joins the last column for as long as that column's
    // bottom cell is empty.
    beadPlate_.Place(result, !beads.empty() && beads.back().back().IsEmpty(), false);
    if (result.IsTieWin()) return;

    // Must come before the runs are extended, because the comparison is between the current run
    // without this win and an earlier one.
    if (followsAWin) AddDerivedPoints(result.GameCount, sameSide);
    if (!sameSide || bigRoadWithoutTie_.empty()) bigRoadWithoutTie_.emplace_back();
    bigRoadWithoutTie_.back().push_back(result);
}

// Searches from the newest result and passes over ties, so None means that no win is stored yet.
Board::ResultType Board::LastWinningSide() const {
    for (const ScoreBoardData& result : scoreBoardDataList_ | std::views::reverse) {
        if (result.IsPlayerWin() || result.IsBankerWin()) return result.ResultType;
    }
    return ResultType::None;
}

// Needs at least index + 2 runs, which both callers check; with fewer the subtraction wraps around
// and at() throws.
bool Board::MatchesEarlierRun(size_t index) const {
    return bigRoadWithoutTie_.at(bigRoadWithoutTie_.size() - 2 - index).size() == bigRoadWithoutTie_.back().size();
}

// With runs of 3 Player and 3 Banker wins, the big eye road finds equal lengths: another Banker
// win gives False, and a Player win gives True. With runs of 3 and 2 the answers swap.
void Board::AddDerivedPoints(uint32_t gameCount, bool continuesRun) {
    for (size_t index = 0; index < derivedRoads_.size() && index + 2 <= bigRoadWithoutTie_.size(); ++index) {
        // The pattern holds when the run ends where the earlier one did, or goes on anywhere else.
        const auto type = MatchesEarlierRun(index) != continuesRun ? ChinessPointType::True : ChinessPointType::False;
        Road<ChinessPoint>& road = derivedRoads_[index];
        road.Place({gameCount, type}, road.Last().CPType == type, road.LeftOfLast().CPType == type);
    }
}

// Applies the rule of AddDerivedPoints to both possible winners. After runs of 3 Player and 3
// Banker wins, a Player win would give True, drawn in the banker colour, and a Banker win False,
// in the player colour.
Board::Prediction Board::Predict(size_t index) const {
    if (bigRoadWithoutTie_.size() < index + 2) return {0, 0};
    const bool playerBreaksPattern = bigRoadWithoutTie_.back().back().IsPlayerWin() == MatchesEarlierRun(index);
    return playerBreaksPattern ? Prediction(Color_Player, Color_Banker) : Prediction(Color_Banker, Color_Player);
}

Board::ResultColumns Board::GetBigRoad(uint16_t boardLength) const {
    return Padded(bigRoad_.Columns(), boardLength);
}

Board::ResultColumns Board::GetBeadPlate(uint16_t boardLength) const {
    return Padded(beadPlate_.Columns(), boardLength);
}

Board::PointColumns Board::GetDerivedRoad(size_t index, uint16_t boardLength) const {
    PointColumns columns = derivedRoads_.at(index).Columns();
    // The view draws these columns in pairs, and ends with an empty pair.
    const size_t paired = columns.size() + 2 + columns.size() % 2;
    // 4 columns need 6 and 5 need 8; a wider view gets its own length instead.
    const size_t length = std::max<size_t>(paired, boardLength);
    Debug::LogFormat("GetChinessPointListForScrollView {0} {1} {2} {3}", columns.size(), boardLength, paired,
                     length - paired);
    columns.resize(length);
    return columns;
}

Board::ChinessPoint Board::GetChinessPoint(const PointColumns& road, uint32_t gameCount) {
    ChinessPoint found;
    for (const ChinessPoint& point : road | std::views::join) {
        if (!point.IsEmpty() && point.GameCount == gameCount) found = point;
    }
    return found;
}

Board::ScoreBoardData Board::LastGameResultData() const {
    return scoreBoardDataList_.empty() ? ScoreBoardData() : scoreBoardDataList_.back();
}

std::string Board::RoundCount() const {
    return Format("{0} {1:02}", CommonUtil::GetTranslationInGame(112), scoreBoardDataList_.size()).toStdString();
}

std::string Board::CountInfo(const std::function<bool(const ScoreBoardData&)>& counts) const {
    // The fixed text keeps a total of zero out of the percentage.
    if (scoreBoardDataList_.empty()) return "0 (00.0%)";
    const auto count = std::ranges::count_if(scoreBoardDataList_, counts);
    return fmt::format("{0} ({1}%)", count,
                       CommonUtil::PercentOneDecimal(count, scoreBoardDataList_.size()).toStdString());
}

}  // namespace Corvane
