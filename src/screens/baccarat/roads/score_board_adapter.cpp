/*
 * Turns one road of the score board into a picture for the view. The same handler runs at the
 * start, on each score board update and whenever the type or length changes, and it rebuilds the
 * road from the model every time. Nothing is carried over between runs, so the order in which
 * those changes come does not matter.
 */
#include "screens/baccarat/roads/score_board_adapter.h"

#include "screens/baccarat/baccarat_scene.h"
#include "ui/widgets/road_picture.h"

namespace Corvane::Baccarat {
namespace {

QVariant ResultItems(const BaccaratScoreBoardInfo::ResultColumns& columns) {
    Debug::LogFormat("SetItems items.Count: {0}", columns.size());
    return RoadPicture::Of(columns);
}

QVariant PointItems(const BaccaratScoreBoardInfo::PointColumns& columns) {
    Debug::LogFormat("ChinessPoint SetItems {0}", columns.size());
    return RoadPicture::Of(columns);
}

}  // namespace

void ScoreBoardAdapter::Start() {
    Model().OnUpdateScoreBoardInfo.Add(this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    connect(this, &ScoreBoardAdapter::typeChanged, this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    connect(this, &ScoreBoardAdapter::boardLengthChanged, this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    OnUpdateScoreBoardInfo();
}

void ScoreBoardAdapter::OnUpdateScoreBoardInfo() {
    const BaccaratScoreBoardInfo& board = Model().ScoreBoardInfo;
    // A negative length is raised to 0 before the narrowing, since -1 would otherwise become
    // 65,535 columns.
    const auto length = static_cast<uint16_t>(std::max(boardLength(), 0));
    switch (type()) {
        case Type::BigRoad: road = ResultItems(board.GetBigRoad(length)); break;
        case Type::BeadPlate: road = ResultItems(board.GetBeadPlate(length)); break;
        case Type::BigEyeRoad: road = PointItems(board.GetBigEyeRoad(length)); break;
        case Type::SmallRoad: road = PointItems(board.GetSmallRoad(length)); break;
        case Type::CockroachRoad: road = PointItems(board.GetCockroachRoad(length)); break;
    }
}

}  // namespace Corvane::Baccarat
