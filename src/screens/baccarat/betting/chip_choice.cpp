/*
 * Offers chips according to the table's main minimum bet and stores the chosen one in the model,
 * where it becomes the stake of a tap. SelectedBetChip follows the model's event, while the popup
 * builds its list once, on waking.
 */
#include "screens/baccarat/betting/chip_choice.h"

#include "data/texts/money_text.h"
#include "foundation/popups.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/table/chips/chip_util.h"

namespace Corvane::Baccarat {
namespace {

/// None for a minimum that the client does not know.
std::vector<int64_t> OfferedChips() {
    // Each set starts at a tenth of the minimum and rises tenfold, so one tap of the smallest chip
    // stays below the minimum: at 10,000 it is 1,000.
    switch (Model().MainMinBet) {
        case 1'000: return {100, 1'000, 10'000, 100'000, 1'000'000};
        case 10'000: return {1'000, 10'000, 100'000, 1'000'000, 10'000'000};
        case 1'000'000: return {100'000, 1'000'000, 10'000'000, 100'000'000};
        case 10'000'000: return {1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
        default: return {};
    }
}

QVariantMap Describe(int64_t value) {
    QString picture;
    // A value that matches no chip in the enum still gets its text, but no picture.
    for (const auto chip : EnumValues<GameDefine::Chips>()) {
        if (ToNumber(chip) == value) picture = ChipUtil::GetChipSprite(chip, true);
    }
    return {{"picture", picture},
            {"text", CommonUtil::ConvertChipToString(value)},
            {"selected", value == Model().SelectedBetChip()}};
}

}  // namespace

void SelectedBetChip::Start() {
    const auto show = [this](int64_t value) { chip = Describe(value); };
    Model().OnSelectedBetChip.Add(this, show);
    show(Model().SelectedBetChip());
}

void SelectedBetChip::OnClick() {
    // A table with an unknown minimum has nothing to offer, so no empty popup opens.
    if (!OfferedChips().empty()) CommonUtil::ShowPopup("PopupInGameChipSelection");
}

void PopupInGameChipSelection::Awake() {
    // Kept in the same order as the chips on show, because OnSelect receives an index into it.
    betChipTable_ = OfferedChips();
    QVariantList described;
    for (const int64_t value : betChipTable_) {
        Debug::LogFormat("{0} PopupInGameChipSelection {1}", Model().SelectedBetChip(), value);
        described.append(Describe(value));
    }
    chips = described;
}

void PopupInGameChipSelection::OnSelect(int index) {
    // The chosen chip is a toggle that is already on: tapping it again changes nothing.
    if (betChipTable_.at(index) == Model().SelectedBetChip()) return;
    Debug::LogFormat("{0} PopupInGameChipSelection OnValueChanged {1}", index, true);
    Model().SetSelectedBetChip(betChipTable_.at(index));
    Hide(true);
}

}  // namespace Corvane::Baccarat
