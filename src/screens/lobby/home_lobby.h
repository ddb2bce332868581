#pragma once

#include "data/player/my_info.h"
#include "engine/component.h"

namespace Corvane {

/// The lobby scene.
class HomeLobby : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Start() override { DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby); }
};

}  // namespace Corvane
