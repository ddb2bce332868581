/*
 * Handles one pile of chips, which borrows a ChipStack from the object pool to draw itself. Create
 * fetches a pile for a spot; Move flies chips in to it, UpdateAmount lays them down with a label,
 * and FlyTo sends them off. Clear ends the pile's use and returns it to the pool, so its pointer
 * must not be kept after that.
 */
#include "screens/baccarat/chips/baccarat_chip_stack.h"

#include "data/texts/money_text.h"
#include "engine/transform.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/table/chips/chip_stack.h"
#include "screens/table/object_pool.h"

namespace Corvane::Baccarat {

QString BaccaratChipStack::AmountText(int64_t amount) {
    // Amounts travel in millionths of a dollar; the short form counts whole dollars, and a smaller pile keeps its
    // cents.
    constexpr int64_t kDollar = 1'000'000;
    constexpr int64_t kGroup = 10'000;
    constexpr std::array kUnits{"", "万", "億", "兆"};
    const int64_t dollars = amount / kDollar;
    // Sends on only amounts with at least one full group; otherwise unit would stay 1 and unit /
    // 10 would make a division by zero below.
    if (dollars < kGroup) return CommonUtil::ConvertChipToString(amount);
    size_t groups = 0;
    int64_t unit = 1;
    for (; dollars / unit >= kGroup; ++groups) unit *= kGroup;
    // The decimal is cut off, not rounded: 12,999 dollars give unit 10,000 and 2,999 / 1,000 = 2,
    // so "$1.2万". A digit of 0 is dropped, so 20,000 gives "$2万".
    const int64_t digit = dollars % unit / (unit / 10);
    return Format("${0}{1}{2}", dollars / unit, digit > 0 ? Format(".{0}", digit) : QString(), kUnits.at(groups));
}

BaccaratChipStack* BaccaratChipStack::Create(SeatNum chipOwner, QQuickItem* spot) {
    auto* pile = ObjectPool::Instance()->Get<BaccaratChipStack>(PoolType::BaccaratChipStatck, spot);
    pile->ChipOwner = chipOwner;
    pile->isMine = chipOwner == Model().MySeatNum();
    return pile;
}

// Builds the chips from Amount, so callers set that first. A stack the pile already holds is used
// again.
void BaccaratChipStack::CreateChipStack(QQuickItem* start) {
    if (!chipStack_) chipStack_ = ObjectPool::Instance()->Get<ChipStack>(PoolType::ChipStack, this);
    chipStack_->Create(ChipUtil::CreateChipInfo(Amount, false, GameDefine::MAX_CHIP), Transform::WorldPosition(start),
                       GameDefine::MAX_CHIP_MOVE_BACCARAT);
}

void BaccaratChipStack::PlaySound() const {
    CommonUtil::PlaySound(chipStack_->ChipCount() > 1 ? CommonDefine::Sound::ManyChips : CommonDefine::Sound::OneChip);
}

void BaccaratChipStack::Move(int64_t amount, QQuickItem* start, Action onArrived) {
    Amount = amount;
    CreateChipStack(start);
    PlaySound();
    chipStack_->MoveFadeOut(Transform::WorldPosition(this), 0, 1, std::move(onArrived));
}

void BaccaratChipStack::UpdateAmount(int64_t amount, Action onShown) {
    Debug::LogFormat("UpdateAmount {0} {1}", ChipOwner, amount);
    Amount = amount;
    label = AmountText(amount);
    CreateChipStack(this);
    onShown ? chipStack_->SetChipPos(0, std::move(onShown)) : chipStack_->SetChipPos();
}

void BaccaratChipStack::FlyTo(QQuickItem* target, Action onArrived) {
    label = QString();
    PlaySound();
    // When onArrived runs, the pile is already cleared and back in the pool, so a callback must
    // work from what it captured.
    chipStack_->MoveFadeOut(Transform::WorldPosition(target), 1, 1, [this, onArrived = std::move(onArrived)] {
        Clear();
        onArrived();
    });
}

void BaccaratChipStack::Clear() {
    ChipOwner = SeatNum::NOTSEATED;
    Amount = 0;
    label = QString();
    if (chipStack_) std::exchange(chipStack_, nullptr)->Clear();
    ObjectPool::Instance()->Return(PoolType::BaccaratChipStatck, this);
}

}  // namespace Corvane::Baccarat
