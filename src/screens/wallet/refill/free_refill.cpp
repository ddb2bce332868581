/*
 * Decides whether the component for a free refill is visible. Updates of gold and of the safe both
 * lead through OnUpdateSafeInfo to UpdateAmount, which adds the amount held to the one in the
 * safe.
 */
#include "screens/wallet/refill/free_refill.h"

#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/wallet/safe_info.h"
#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/net_common.h"

namespace Corvane {

void FreeRefill::Awake() {
    DataPool::MyInfo::Instance().OnGoldUpdated.Add(this, &FreeRefill::OnUpdateSafeInfo);
    DataPool::SafeInfo::Instance().OnUpdateSafeInfo.Add(this, &FreeRefill::OnUpdateSafeInfo);
    OnUpdateSafeInfo();
}

void FreeRefill::OnUpdateSafeInfo() {
    // Chips are kept only in the safe, so nothing is held beside it.
    UpdateAmount(isTypeChip ? 0 : DataPool::MyInfo::Instance().Gold());
}

void FreeRefill::UpdateAmount(int64_t value) {
    using enum NetCommon::PROPERTY_TYPE;
    const auto& safe = DataPool::SafeInfo::Instance();
    const auto& items = DataPool::MyItemInfo::Instance();
    const int64_t safeAmount = isTypeChip ? safe.Chip : safe.Gold;
    const uint16_t count = isTypeChip ? items.ChipFreeRefillCount : items.GoldFreeRefillCount;
    Debug::LogFormat("FreeRefill UpdateAmount type: {0} value: {1} mySafeAmount: {2} count: {3}",
                     isTypeChip ? free_refill_chip : free_refill_gold, value, safeAmount, count);
    // With the limit at 1000, 600 held and 300 in the safe show it, while 700 and 300 do not,
    // since the sum must be less.
    SetActive(CommonUtil::AddAmounts(value, safeAmount) < freeRefillValue && count != 0);
}

void FreeRefill::OnClick() const {
    CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslation("Refill/Explanation"));
}

}  // namespace Corvane
