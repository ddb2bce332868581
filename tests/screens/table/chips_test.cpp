/*
 * Covers how an amount is split into chips, and how a stack of pooled chips moves, fades and
 * returns to its pool. The split is a plain function and needs no client. The stack tests take a
 * stack from the pool, start an animation and step the clock to look at it halfway and at its end.
 */
#include "engine/transform.h"
#include "screens/table/chips/chip.h"
#include "screens/table/chips/chip_stack.h"
#include "screens/table/object_pool.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using enum GameDefine::Chips;

TEST(ChipUtil, SplitsAnAmountLargestFirst) {
    // With true the split ends after two kinds here, and the 345 left of 12,345 gets no chips;
    // with false it goes down to single units.
    EXPECT_EQ(ChipUtil::CreateChipInfo(12345, true, 9), (ChipInfo{{CHIP_10K, 1}, {CHIP_1K, 2}}));
    EXPECT_EQ(ChipUtil::CreateChipInfo(12045, false, 9),
              (ChipInfo{{CHIP_10K, 1}, {CHIP_1K, 2}, {CHIP_10, 4}, {CHIP_1, 5}}));
    // The last argument caps the chips of each kind: nine of 1B, then nine of 100M. Zero lifts the
    // cap, giving all fifty.
    EXPECT_EQ(ChipUtil::CreateChipInfo(50'000'000'000, true, 9), (ChipInfo{{CHIP_1B, 9}, {CHIP_100M, 9}}));
    EXPECT_EQ(ChipUtil::CreateChipInfo(50'000'000'000, true, 0), (ChipInfo{{CHIP_1B, 50}}));
    EXPECT_TRUE(ChipUtil::CreateChipInfo(0, true, 9).empty());
}

class ChipsTest : public ClientTest {
protected:
    ChipStack* NewStack() { return pool->Get<ChipStack>(PoolType::ChipStack, Stage::Instance().SceneLayer()); }

    ObjectPool* pool = Component::Create<ObjectPool>(Stage::Instance().SceneLayer());
};

TEST_F(ChipsTest, FiveChipsFlyAndTheRestAppearAfterThem) {
    ChipStack* stack = NewStack();
    stack->Create(CHIP_100, 7, {0, 0});
    int done = 0;
    stack->SetChipPos(10, true, false, 5, [&] { ++done; });
    const auto chips = pool->HandedOut(PoolType::Chip);

    // At 0.55 s the fourth chip is visible, but the sixth, which does not fly, is still hidden and
    // the callback has not run.
    Step(0.55);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(chips[3]->opacity(), 1);
    EXPECT_EQ(chips[5]->opacity(), 0);

    Step(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(chips[6]->opacity(), 1);
    EXPECT_EQ(Transform::LocalPosition(chips[4]), QPointF(10, -24));
}

TEST_F(ChipsTest, AStackClearedInFlightGoesBackOnceAndStaysSilent) {
    ChipStack* stack = NewStack();
    stack->Create(CHIP_1K, 60, {0, 0});
    stack->MoveFadeOut([] { ADD_FAILURE(); });
    Step(0.2);
    // The second call must change nothing, and the pending callback would fail the test if it ran
    // during the ten seconds that follow.
    stack->Clear();
    stack->Clear();
    Step(10);

    EXPECT_TRUE(pool->HandedOut(PoolType::Chip).empty());
    EXPECT_EQ(pool->CreatedCount(PoolType::Chip), 60);
    EXPECT_EQ(pool->CreatedCount(PoolType::ChipStack), 24);
}

}  // namespace
}  // namespace Corvane
