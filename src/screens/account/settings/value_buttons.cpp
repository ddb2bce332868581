/*
 * Shows setting values on buttons and edits them in a slider or a list. A button hands its kind
 * and preset to the popup it opens, and the popup uses those two to read the value and to write it
 * to GameSettingInfo or BetSettingInfo. The buttons listen to both stores, so the popup never has
 * to report back. The slider moves in whole positions, which kSliders turns into values and texts.
 */
#include "screens/account/settings/value_buttons.h"

#include "data/settings/bet_setting_info.h"
#include "data/settings/game_setting_info.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"

namespace Corvane {
namespace {

using CommonDefine::BetSettingIndex;
using CommonDefine::ComboBoxBtnType;
using CommonDefine::GameSettingType;
using CommonUtil::ConvertTo;
using DataPool::BetSettingInfo;
using DataPool::GameSettingInfo;
using enum ComboBoxBtnType;

// One numeric kind and its scale. The bounds are positions, not values: AutoRebuy's 1 to 10 stand
// for 10% to 100%, and Multiple's 20 to 100 for 2BB to 10BB.
struct SliderInfo {
    ComboBoxBtnType kind;
    int titleTerm;
    int min, max;
    /// What ten positions are worth. Dividing last keeps 2.3 from becoming 2.3000000000000003.
    int perTenPositions;
    const char* unit;

    double ValueAt(int position) const { return position * perTenPositions / 10.0; }
    // The reverse of ValueAt, rounded and then held within the bounds. For Multiple, 2.34 gives
    // 23.4 and so position 23, while 1.5 gives 15 and is lifted to 20.
    int PositionOf(double value) const {
        return static_cast<int>(
            std::clamp<int64_t>(CommonUtil::RoundHalfToEven(value * 10 / perTenPositions), min, max));
    }
    QString TextAt(int position) const { return Format("{0}{1}", ValueAt(position), unit); }
};
constexpr SliderInfo kSliders[]{{SoundEffect, 93, 0, 100, 10, "%"},
                                {AutoRebuy, 94, 1, 10, 100, "%"},
                                {Percent, 95, 10, 200, 10, "%"},
                                {Multiple, 96, 20, 100, 1, "BB"}};

// Throws for a kind without a row, such as PreFlop or PostFlop, which are edited in the list.
const SliderInfo& SliderOf(ComboBoxBtnType kind) {
    const auto* info = std::ranges::find(kSliders, kind, &SliderInfo::kind);
    if (info == std::end(kSliders)) throw std::out_of_range("That kind of value has no slider");
    return *info;
}

// The preset matters only for the raise kinds; volume and rebuy ignore it.
double NumberOf(ComboBoxBtnType kind, BetSettingIndex preset) {
    if (kind == SoundEffect) return GameSettingInfo::Instance().SoundEffect();
    if (kind == AutoRebuy) return GameSettingInfo::Instance().AutoRebuy();
    return BetSettingInfo::Instance().GetFlopValue(preset);
}

QString LabelOf(ComboBoxBtnType kind, BetSettingIndex preset) {
    const GameSettingInfo& settings = GameSettingInfo::Instance();
    switch (kind) {
        case SoundEffect: return Format("{0}%", settings.SoundEffect());
        case AutoRebuy:
            // While the rebuy is off, the label shows the percentage that switching it on would
            // store, not 0%.
            return Format("{0}%", settings.AutoRebuy() != 0 ? settings.Get(GameSettingType::AutoRebuy)
                                                            : settings.OffRebuyValue());
        case PreFlop:
        case PostFlop: return BetSettingInfo::Instance().GetFlopTypeString(preset);
        default: return Format("{0}", NumberOf(kind, preset));
    }
}

}  // namespace

void ComboBoxBtn::Awake() {
    // A different kind means a different source for the value, so the label has to follow this
    // property too.
    connect(this, &ComboBoxBtn::kindChanged, this, &ComboBoxBtn::ShowLabel);
    GameSettingInfo::Instance().OnUpdateGameSettingInfo.Add(this, &ComboBoxBtn::ShowLabel);
    BetSettingInfo& presets = BetSettingInfo::Instance();
    presets.OnUpdateBetSettingInfo.Add(this, &ComboBoxBtn::ShowLabel);
    presets.OnLoadingComplete.Add(this, &ComboBoxBtn::ShowLabel);
    presets.OnChangeSelectType.Add(this, &ComboBoxBtn::ShowLabel);
    ShowLabel();
}

void ComboBoxBtn::ShowLabel() {
    // An empty kind names no value, so the label is left as it is and nothing is converted.
    if (!kind().isEmpty()) label = LabelOf(ConvertTo<ComboBoxBtnType>(kind()), static_cast<BetSettingIndex>(preset()));
}

void ComboBoxBtn::OnClick() const {
    const auto type = ConvertTo<ComboBoxBtnType>(kind());
    // Presets up to PreFlop_4 count as before the flop. There a Multiple opens the slider; at a
    // higher index it opens the list. Percent opens the slider in both cases.
    const bool isAfterFlop = preset() > ToNumber(BetSettingIndex::PreFlop_4);
    const bool isChoice = type == PreFlop || type == PostFlop || (type == Multiple && isAfterFlop);
    CommonUtil::ShowPopupWith(isChoice ? "PopupSettingComboBox" : "PopupSettingSlider",
                              {{"kind", kind()}, {"preset", preset()}});
}

ComboBoxBtnType ValuePopup::Kind() const {
    return ConvertTo<ComboBoxBtnType>(kind());
}

// ---- The slider

void PopupSettingSlider::Start() {
    const SliderInfo& info = SliderOf(Kind());
    title = CommonUtil::GetTranslationCommon(info.titleTerm);
    lowest = info.min;
    highest = info.max;
    minText = info.TextAt(info.min);
    maxText = info.TextAt(info.max);
    // Calls ShowPosition directly rather than OnMoved, so that opening the popup leaves moved_
    // false, which Store depends on.
    ShowPosition(info.PositionOf(NumberOf(Kind(), Preset())));
    OnHideStarted.Add(this, &PopupSettingSlider::Store);
}

void PopupSettingSlider::OnMoved(int to) {
    moved_ = true;
    ShowPosition(to);
}

// The first position and each later move pass through here, which keeps selectValue_ in step with
// the text shown. Volume is also written at once, so it can be heard while sliding.
void PopupSettingSlider::ShowPosition(int to) {
    const SliderInfo& info = SliderOf(Kind());
    current = to;
    selectValue_ = info.ValueAt(to);
    valueText = info.TextAt(to);
    if (Kind() == SoundEffect)
        GameSettingInfo::Instance().Set(GameSettingType::SoundEffect, Format("{0}", selectValue_));
}

// Runs when hiding starts and writes the last selectValue_. SoundEffect has no branch, since
// ShowPosition has already stored it.
void PopupSettingSlider::Store() const {
    if (Kind() == Percent || Kind() == Multiple) BetSettingInfo::Instance().SetFlopValue(Preset(), selectValue_);
    // Only looking at the slider must not switch the rebuy on, since that spends gold.
    GameSettingInfo& settings = GameSettingInfo::Instance();
    // With the rebuy off, the slider opens at position 1, or 10%, because 0 lies below its range.
    // Closing it untouched then stores nothing.
    if (Kind() == AutoRebuy && (moved_ || settings.AutoRebuy() != 0)) {
        settings.Set(GameSettingType::AutoRebuy, Format("{0}", selectValue_));
    }
}

// ---- The list

void PopupSettingComboBox::Start() {
    const BetSettingInfo& presets = BetSettingInfo::Instance();
    if (Kind() == PreFlop) choices = presets.PreFlop;
    if (Kind() == PostFlop) choices = presets.PostFlop;
    if (Kind() == Multiple) choices = presets.Multiple;
    // Taken from the same function as the button's label, so OnSelect can compare it with a choice
    // as plain text.
    current = LabelOf(Kind(), Preset());
}

void PopupSettingComboBox::OnSelect(const QString& choice) {
    // Picking the current choice again writes nothing, but still closes the popup.
    if (choice != current()) {
        BetSettingInfo& presets = BetSettingInfo::Instance();
        Kind() == Multiple ? presets.SetFlopValue(Preset(), choice) : presets.SetFlopType(Preset(), choice);
    }
    Hide();
}

}  // namespace Corvane
