#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/enum.h"
#include "rules/road.h"

namespace Corvane {

/// The results of one Baccarat table and the roads drawn from them. The roads only grow until Clear.
class BaccaratScoreBoardInfo {
public:
    /// 0xAARRGGBB.
    using Color = uint32_t;
    static constexpr Color Color_Tie = 0xFF65A753;
    static constexpr Color Color_Player = 0xFF4884DC;
    static constexpr Color Color_Banker = 0xFFD53333;
    static constexpr Color Color_Super6 = 0xFFE8994E;
    static constexpr Color Color_Empty = 0xFFFFFFFF;

    CORVANE_NESTED_ENUM(ResultType, int32_t, None, Tie, Player, Banker);
    CORVANE_NESTED_ENUM(ChinessPointType, int32_t, None, True, False);

    struct ScoreBoardData {
        bool IsEmpty() const { return IsNoResult(); }
        bool IsNoResult() const { return ResultType == ResultType::None; }
        bool IsTieWin() const { return ResultType == ResultType::Tie; }
        bool IsPlayerWin() const { return ResultType == ResultType::Player; }
        bool IsBankerWin() const { return ResultType == ResultType::Banker; }
        bool IsSuper6() const { return IsBankerWin() && Number == 6; }
        Color BoardColor() const;
        std::string ToString() const;

        /// The round's number within its shoe.
        uint32_t GameCount = 0;
        BaccaratScoreBoardInfo::ResultType ResultType{};
        uint16_t Number = 0;
        bool IsPlayerPair = false;
        bool IsBankerPair = false;
    };

    /// A point of a derived road: true when the shoe repeats its pattern.
    struct ChinessPoint {
        bool IsEmpty() const { return CPType == ChinessPointType::None; }
        bool IsTrue() const { return CPType == ChinessPointType::True; }
        Color BoardColor() const { return IsEmpty() ? Color_Empty : IsTrue() ? Color_Banker : Color_Player; }
        std::string ToString() const;

        uint32_t GameCount = 0;
        ChinessPointType CPType{};
    };

    static constexpr size_t MAX_COLUMN_LENGTH = Road<ScoreBoardData>::kHeight;
    using ResultColumns = std::vector<std::array<ScoreBoardData, MAX_COLUMN_LENGTH>>;
    using PointColumns = std::vector<std::array<ChinessPoint, MAX_COLUMN_LENGTH>>;
    /// What a Player win would add to a road, and what a Banker win would; both 0 while that cannot be told.
    using Prediction = std::pair<Color, Color>;

    /// Adds a result as the server sends it. One given as JSON text, as in the lobby, goes on the big road only.
    /// Throws, storing nothing, when a key is missing.
    void AddData(const nlohmann::ordered_json& data);
    void Clear() { *this = {}; }

    // For a view of `boardLength` columns: the road, and empty columns to fill the view or to follow it.
    ResultColumns GetBigRoad(uint16_t boardLength) const;
    ResultColumns GetBeadPlate(uint16_t boardLength) const;
    PointColumns GetBigEyeRoad(uint16_t boardLength) const { return GetDerivedRoad(0, boardLength); }
    PointColumns GetSmallRoad(uint16_t boardLength) const { return GetDerivedRoad(1, boardLength); }
    PointColumns GetCockroachRoad(uint16_t boardLength) const { return GetDerivedRoad(2, boardLength); }
    ResultColumns BigRoad() const { return GetBigRoad(0); }
    ResultColumns BeadPlate() const { return GetBeadPlate(0); }
    int32_t BigRoadCount() const { return static_cast<int32_t>(bigRoad_.Columns().size()); }
    int32_t BeadPlateCount() const { return static_cast<int32_t>(beadPlate_.Columns().size()); }

    /// The point that a game gave on that road (the latest, if two shoes are stored); an empty one for none.
    static ChinessPoint GetChinessPoint(const PointColumns& road, uint32_t gameCount);

    Prediction BigEyeRoadPrediction() const { return Predict(0); }
    Prediction SmallRoadPrediction() const { return Predict(1); }
    Prediction CockroachRoadPrediction() const { return Predict(2); }

    ScoreBoardData LastGameResultData() const;
    /// "Round 07".
    std::string RoundCount() const;
    // "3 (33.3%)".
    std::string BankerCountInfo() const { return CountInfo(&ScoreBoardData::IsBankerWin); }
    std::string PlayerCountInfo() const { return CountInfo(&ScoreBoardData::IsPlayerWin); }
    std::string TieCountInfo() const { return CountInfo(&ScoreBoardData::IsTieWin); }
    std::string BankerPairCountInfo() const { return CountInfo(&ScoreBoardData::IsBankerPair); }
    std::string PlayerPairCountInfo() const { return CountInfo(&ScoreBoardData::IsPlayerPair); }
    std::string Super6CountInfo() const { return CountInfo(&ScoreBoardData::IsSuper6); }

private:
    ResultType LastWinningSide() const;
    void AddDerivedPoints(uint32_t gameCount, bool continuesRun);
    /// Whether the run that derived road `index` looks back to is as long as the current run.
    bool MatchesEarlierRun(size_t index) const;
    PointColumns GetDerivedRoad(size_t index, uint16_t boardLength) const;
    Prediction Predict(size_t index) const;
    std::string CountInfo(const std::function<bool(const ScoreBoardData&)>& counts) const;

    std::vector<ScoreBoardData> scoreBoardDataList_;
    Road<ScoreBoardData> bigRoad_;
    Road<ScoreBoardData> beadPlate_;
    /// One list for each run of wins on the same side, however long.
    std::vector<std::vector<ScoreBoardData>> bigRoadWithoutTie_;
    /// The big eye, small and cockroach roads, which look back one, two and three runs.
    std::array<Road<ChinessPoint>, 3> derivedRoads_;
};

}  // namespace Corvane
