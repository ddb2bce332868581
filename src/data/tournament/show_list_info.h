#pragma once

#include "engine/enum.h"
#include "platform/json.h"

namespace Corvane::DataPool {

CORVANE_ENUM(TabSetType, int32_t, Tournament, ClubGame, Affiliate);

/// How a tournament looks in the lobby, and under which tab.
struct ShowListInfo {
    ShowListInfo() = default;
    explicit ShowListInfo(const Json& data);

    /// Featured at the head of the list.
    bool IsTopType = false;
    QString FontColor = "#FFFFFF";
    QString BGImg;
    QString OffInfoImg;
    QString TableImg;
    DataPool::TabSetType TabSetType = DataPool::TabSetType::Tournament;
    QString TabSetID;
    QString LinkID;
    bool IsPersonal = false;
};

}  // namespace Corvane::DataPool
