/*
 * Turns slider steps, presets and the plus and minus buttons into one bet amount, and reports it
 * to the action panel. OnEnable reads the limits and the unit, works out the presets and starts at
 * the smallest raise. OnValueChanged goes from a step to an amount, ChooseExactly from an amount
 * to the nearest step, and both end in UpdateGauge.
 */
#include "screens/holdem/controls/raise_gauge.h"

#include "data/settings/bet_setting_info.h"
#include "foundation/convert.h"
#include "foundation/terms.h"
#include "screens/holdem/controls/betting.h"
#include "screens/holdem/table_on_screen.h"

namespace Corvane::Holdem {
namespace {

using CommonUtil::RoundHalfToEven;

constexpr int kPresetCount = 4;

std::pair<QString, int64_t> LabelAndAmount(const DataPool::BetInfo& preset, const HoldemModel& model) {
    using enum CommonDefine::RaiseButtonType;
    const int64_t pot = model.Pot();
    const int64_t call = model.MyCallAmount();
    const double value = preset.Value;
    switch (preset.Type) {
        case MIN: return {"MIN", model.MinRaise()};
        case BB: return {Format("{0} BB", value), RoundHalfToEven(value * double(model.BigBlind))};
        case POT: return {"POT", model.PotBet()};
        case POT_A_THIRD: return {"1/3 POT", call + pot / 3};
        case POT_HALF: return {"1/2 POT", call + pot / 2};
        // Multiplied before it is divided, to lose less in whole numbers: a pot of 500 gives 333,
        // where 500 / 3 * 2 would give 332. With 200 to call the level is 533.
        case POT_TWO_THIRDS: return {"2/3 POT", call + pot * 2 / 3};
        case POT_PERCENT:
            // The fraction is cut off before the call is added: 33 percent of 250 is 82.5 and
            // counts as 82. The rounding then has a whole number to convert.
            return {Format("POT {0}%", value), call + RoundHalfToEven(std::trunc(value * double(pot) / 100))};
        case POT_MULTIPLE: return {Format("POT X{0}", value), call + RoundHalfToEven(std::trunc(value * double(pot)))};
        case MAX: return {"MAX", model.MaxRaise()};
    }
    return {};
}

}  // namespace

RaiseButton::RaiseButton(const DataPool::BetInfo& preset, const HoldemModel& model) {
    std::tie(Label, RaiseAmount) = LabelAndAmount(preset, model);
    IsUsable = RaiseAmount >= model.RaiseAmount && RaiseAmount >= model.MinRaise();
}

void RaiseGauge::Awake() {
    OnAmountUnitChanged(this, &RaiseGauge::UpdateText);
}

void RaiseGauge::OnEnable() {
    const HoldemDataManager& model = Model();
    auto& settings = DataPool::BetSettingInfo::Instance();
    maxRaise_ = model.MaxRaise();
    // Keeps the lower limit from passing the upper one, which std::clamp in ChooseExactly
    // requires.
    minRaise_ = std::min(model.MinRaise(), maxRaise_);
    // At least 1, because the unit is a divisor below.
    betUnit_ = std::max<int64_t>(1, settings.IsBetUnitBB() ? model.BigBlind : model.SmallBlind);
    // From 400 to 1050 in units of 100 there are 6.5 steps, rounded to the even 6: steps 0 to 5
    // give 400 to 900, and step 6 gives 1050.
    lastStep = std::max<qint64>(1, RoundHalfToEven(double(maxRaise_ - minRaise_) / double(betUnit_)));

    raiseButtons_.clear();
    QVariantList shown;
    for (int index = 0; index < kPresetCount; ++index) {
        const RaiseButton& button =
            raiseButtons_.emplace_back(settings.GetBetInfo(index, model.SubType, model.CurrentRound()), model);
        shown.append(QVariantMap{{"label", button.Label}, {"usable", button.IsUsable}});
    }
    presets = shown;
    OnValueChanged(0);
}

void RaiseGauge::OnValueChanged(qint64 toStep) {
    isTypeChip_ = false;
    step = std::clamp<qint64>(toStep, 0, lastStep);
    betAmount_ = step == lastStep() ? maxRaise_ : std::min<int64_t>(maxRaise_, minRaise_ + betUnit_ * step);
    UpdateGauge();
}

void RaiseGauge::OnClickRaiseButton(int buttonIndex) {
    ChooseExactly(raiseButtons_.at(buttonIndex).RaiseAmount);
}

void RaiseGauge::OnClickPlusMinusButton(bool plus) {
    const int direction = plus ? 1 : -1;
    // After a preset the unit is added to the exact amount, so 650 becomes 750; otherwise the
    // handle moves by one step.
    isTypeChip_ ? ChooseExactly(betAmount_ + direction * betUnit_) : OnValueChanged(step + direction);
}

void RaiseGauge::ChooseExactly(int64_t level) {
    isTypeChip_ = true;
    betAmount_ = std::clamp(level, minRaise_, maxRaise_);
    const qint64 nearest = RoundHalfToEven(double(betAmount_ - minRaise_) / double(betUnit_));
    // The handle may stand at the end before the amount does: in that range 1000 is nearest to
    // step 6, the last, yet the bet stays 1000.
    step = betAmount_ == maxRaise_ ? lastStep() : std::min(nearest, lastStep());
    UpdateGauge();
}

void RaiseGauge::UpdateGauge() {
    Betting::Instance()->SetBetAmount(betAmount_);
    UpdateText();
}

void RaiseGauge::UpdateText() {
    raiseAmountText =
        betAmount_ >= Model().MyGameChips() ? CommonUtil::GetTranslationInGame(149) : TableAmountText(betAmount_);
}

}  // namespace Corvane::Holdem
