#pragma once

#include "engine/component.h"

namespace Corvane {
class HoldemModel;
namespace DataPool {
struct BetInfo;
}
}  // namespace Corvane

namespace Corvane::Holdem {

/// One preset of the gauge, worked out for the betting as it stands.
struct RaiseButton {
    RaiseButton(const DataPool::BetInfo& preset, const HoldemModel& model);

    QString Label;
    /// The player's whole bet in this round after that raise.
    int64_t RaiseAmount = 0;
    bool IsUsable = false;
};

/// Chooses the size of a raise, and tells the action panel. The slider counts bet units above the smallest raise, with
/// the largest at its end. A preset is taken exactly, and the handle only goes to the step nearest to it.
class RaiseGauge : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, raiseAmountText)
    /// Of {label, usable}.
    CORVANE_PROPERTY(QVariantList, presets)
    CORVANE_PROPERTY(qint64, step)
    CORVANE_PROPERTY(qint64, lastStep, 1)

public:
    Q_INVOKABLE void OnClickRaiseButton(int buttonIndex);
    Q_INVOKABLE void OnClickPlusMinusButton(bool plus);
    /// The handle was touched or moved.
    Q_INVOKABLE void OnValueChanged(qint64 toStep);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ChooseExactly(int64_t level);
    void UpdateGauge();
    void UpdateText();

    std::vector<RaiseButton> raiseButtons_;
    int64_t minRaise_ = 0;
    int64_t maxRaise_ = 0;
    int64_t betUnit_ = 1;
    int64_t betAmount_ = 0;
    /// The amount came from a preset, and need not lie on a step.
    bool isTypeChip_ = false;
};

}  // namespace Corvane::Holdem
