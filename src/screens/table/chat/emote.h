#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {

/// The face that pops up over a seat when its player sends an emote.
class Emote : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Empty while nothing plays.
    CORVANE_PROPERTY(QString, face)
    CORVANE_PROPERTY(double, growth)
    CORVANE_PROPERTY(double, tilt)

public:
    /// A character of the emoji font; empty for an id that is no emote.
    static QString Face(GameDefine::ChatID id);

    void Play(GameDefine::ChatID id);
    void Clear();

protected:
    void OnDisable() override { Clear(); }

private:
    Tween playing_;
};

}  // namespace Corvane
