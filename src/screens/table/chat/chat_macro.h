#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {

/// The speech balloon of one seat, which says a chat macro for three seconds.
class ChatMacro : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, chat)
    /// From 0, folded flat, to 1.
    CORVANE_PROPERTY(double, openness)

public:
    /// Empty for an id that is no macro.
    static QString Phrase(GameDefine::ChatID id);

    /// Replaces what it is saying.
    void Show(GameDefine::ChatID id);
    void Clear();

protected:
    void OnDisable() override { Clear(); }

private:
    Tween showing_;
};

}  // namespace Corvane
