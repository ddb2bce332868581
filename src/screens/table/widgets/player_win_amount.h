#pragma once

#include "engine/component.h"

namespace Corvane {

/// The amount that rises over a winner's seat, stays a moment and goes. The item itself stays where its owner puts it.
class PlayerWinAmount : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// How far the label rises.
    CORVANE_PROPERTY(double, rise, 70)
    /// Empty while nothing is shown.
    CORVANE_PROPERTY(QString, winAmount)
    // The label's offset from the item.
    CORVANE_PROPERTY(double, offsetX)
    CORVANE_PROPERTY(double, offsetY)

public:
    void WinAmountAni(int64_t amount, const QString& text, Action onDone);
    /// As money, with a plus sign.
    void WinAmountAni(int64_t amount, Action onDone = {});
    void Clear();

protected:
    void Awake() override;

private:
    void KeepOnScreen();
    void FollowUnit();

    int64_t amount_ = 0;
    Tween tween_;
};

}  // namespace Corvane
