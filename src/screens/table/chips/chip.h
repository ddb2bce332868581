#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane {

/// One pooled chip. `index` is its place in its stack, 0 at the bottom; chips set off in that order.
class Chip : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, chipImage)

public:
    /// Transparent, at a world position.
    void Set(GameDefine::Chips type, QPointF position);
    void SetAlpha(double alpha) { setOpacity(alpha); }

    void SetPos(int index);
    /// In place at once, and opaque after `delayIndex` short steps.
    void SetPos(double posX, int index, int delayIndex, Action onDone = {});

    void LocalMove(double posX, int index, Action onDone = {});
    /// Fades as it lands, on a pile that is about to be rebuilt.
    void LocalMoveForUpdateAmount(double posX, int index, Action onDone = {});
    void MoveFadeOut(QPointF target, int index, double initAlpha, double startAlpha, Action onDone = {});
    void LocalMoveFadeOut(int index, Action onDone = {});

    /// Back to the pool.
    void Clear();

private:
    void VanishOnArrival(const Tween& move, Action onDone);
};

}  // namespace Corvane
