#include "screens/baccarat/roads/score_board_adapter.h"

#include "screens/baccarat/baccarat_scene.h"
#include "ui/widgets/road_picture.h"

namespace Corvane::Baccarat {

void ScoreBoardAdapter::Start() {
    Model().OnUpdateScoreBoardInfo.Add(this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    connect(this, &ScoreBoardAdapter::typeChanged, this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    connect(this, &ScoreBoardAdapter::boardLengthChanged, this, &ScoreBoardAdapter::OnUpdateScoreBoardInfo);
    OnUpdateScoreBoardInfo();
}

void ScoreBoardAdapter::OnUpdateScoreBoardInfo() {
    const BaccaratScoreBoardInfo& board = Model().ScoreBoardInfo;
    const auto length = static_cast<uint16_t>(std::max(boardLength(), 0));
    switch (type()) {
        case Type::BigRoad: road = RoadPicture::Of(board.GetBigRoad(length)); break;
        case Type::BeadPlate: road = RoadPicture::Of(board.GetBeadPlate(length)); break;
        case Type::BigEyeRoad: road = RoadPicture::Of(board.GetBigEyeRoad(length)); break;
        case Type::SmallRoad: road = RoadPicture::Of(board.GetSmallRoad(length)); break;
        case Type::CockroachRoad: road = RoadPicture::Of(board.GetCockroachRoad(length)); break;
    }
}

}  // namespace Corvane::Baccarat
