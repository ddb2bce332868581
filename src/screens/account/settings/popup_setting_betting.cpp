/*
 * Edits the raise presets and the layout of the betting controls through the shared
 * BetSettingInfo. SelectSet changes the selected set there, and the change event updates isRingSet
 * and the rows. Unit and hand wait in their two properties until OnDestroy writes them.
 */
#include "screens/account/settings/popup_setting_betting.h"

#include "data/player/my_info.h"
#include "data/settings/bet_setting_info.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

using CommonDefine::BetHand;
using CommonDefine::BetUnit;
using DataPool::BetSettingInfo;
using DataPool::MyInfo;
using NetCommon::HOLDEM_SUB_TYPE;

void PopupSettingBetting::Start() {
    userKey_ = MyInfo::Instance().UserKey;
    BetSettingInfo& presets = BetSettingInfo::Instance();
    // Added before ChangeSelectType below, or the first selection could pass unheard and leave
    // isRingSet at its default.
    presets.OnChangeSelectType.Add(
        this, [this] { isRingSet = BetSettingInfo::Instance().SelectType() == HOLDEM_SUB_TYPE::ring; });
    presets.ChangeSelectType(MyInfo::Instance().IsInGame() ? HoldemDataManager::Instance().SubType
                                                           : HOLDEM_SUB_TYPE::ring);
    presets.OnLoadingComplete.Add(this, &PopupSettingBetting::OnLoadingComplete);
    // Covers presets that finished loading before the handler was added.
    OnLoadingComplete();
}

void PopupSettingBetting::OnLoadingComplete() {
    smallBlindUnit = !BetSettingInfo::Instance().IsBetUnitBB();
    leftHanded = !BetSettingInfo::Instance().IsRightHandUse();
}

void PopupSettingBetting::SelectSet(bool ring) const {
    BetSettingInfo::Instance().ChangeSelectType(ring ? HOLDEM_SUB_TYPE::ring : HOLDEM_SUB_TYPE::tournament);
}

void PopupSettingBetting::OnDestroy() {
    // After a logout the save would go to nobody's file, or to the next player's.
    if (userKey_.isEmpty() || userKey_ != MyInfo::Instance().UserKey) return;
    BetSettingInfo& presets = BetSettingInfo::Instance();
    // Both choices have to be in place before Save; Load follows it, so that it reads the state
    // just saved.
    presets.BetUnit = smallBlindUnit ? BetUnit::SmallBlind : BetUnit::BigBlind;
    presets.BetHand = leftHanded ? BetHand::Left : BetHand::Right;
    presets.Save();
    presets.Load();
}

void BetComboBox::Awake() {
    BetSettingInfo& presets = BetSettingInfo::Instance();
    // An edit, a finished load and a switch to the other set can each change the preset's type, so
    // all three lead to Refresh.
    presets.OnUpdateBetSettingInfo.Add(this, &BetComboBox::Refresh);
    presets.OnLoadingComplete.Add(this, &BetComboBox::Refresh);
    presets.OnChangeSelectType.Add(this, &BetComboBox::Refresh);
    Refresh();
}

void BetComboBox::Refresh() {
    using CommonDefine::ComboBoxBtnType;
    using enum CommonDefine::RaiseButtonType;
    // Only BB, POT_MULTIPLE and POT_PERCENT carry a number to edit. Other types give an empty
    // kind, for which ComboBoxBtn::ShowLabel does nothing.
    switch (BetSettingInfo::Instance().Get(static_cast<BetSettingInfo::Slot>(preset())).Type) {
        case BB:
        case POT_MULTIPLE: valueKind = EnumName(ComboBoxBtnType::Multiple); break;
        case POT_PERCENT: valueKind = EnumName(ComboBoxBtnType::Percent); break;
        default: valueKind = QString();
    }
}

}  // namespace Corvane
