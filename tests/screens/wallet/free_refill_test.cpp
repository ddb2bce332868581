/*
 * Shows that the free refill is offered by the sum of gold in hand and in the safe, even where
 * that sum does not fit in 64 bits. One popup stays open for all the cases, so the offer has to
 * come and go as the amounts change.
 */
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/wallet/safe_info.h"
#include "foundation/popups.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using FreeRefillTest = ClientTest;

TEST_F(FreeRefillTest, AbsurdGoldInHandAndInTheSafeIsNoReasonForARefill) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t k2To62 = int64_t{1} << 62;
    // The first two sums exceed the largest value and must not wrap round to a negative one; the
    // third falls below the smallest. -1 and 1,000,001 make 1,000,000, which is enough, while the
    // last pair cancels out to 0.
    const struct {
        int64_t gold;
        int64_t safe;
        bool isBroke;
    } cases[] = {
        {kMax, 1, false},
        {k2To62, k2To62, false},
        {kMin, -1, true},
        {-1, 1'000'001, false},
        {int64_t{1} << 32, -(int64_t{1} << 32), true},
    };
    // A refill has to be left, so that only the gold decides whether it is offered.
    DataPool::MyItemInfo::Instance().GoldFreeRefillCount = 1;
    OpenWindow();
    CommonUtil::ShowPopup("PopupFreeChargeAds");
    StepFrame();
    for (const auto& c : cases) {
        DataPool::SafeInfo::Instance().Gold = c.safe;
        DataPool::MyInfo::Instance().SetGold(c.gold);
        StepFrame();
        EXPECT_EQ(Find("freeRefill") != nullptr, c.isBroke) << c.gold << " + " << c.safe;
    }
}

}  // namespace
}  // namespace Corvane
