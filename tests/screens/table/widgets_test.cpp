/*
 * Tests the arithmetic of the buy-in slider on its own, then two table widgets on a real stage.
 * The widgets are created straight on the scene layer without a table around them, so a test
 * drives them through the shared table focus or through their own methods.
 */
#include "screens/table/popups/buy_in_range.h"
#include "screens/table/widgets/player_win_amount.h"
#include "support/client_test.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

TEST(BuyInRange, TheSliderCountsBigBlindsAndMeetsBothLimitsExactly) {
    struct Case {
        int64_t min, max, cap;
        // The slider's lowest, first and highest position, then the amount at each.
        std::array<int64_t, 6> expected;
    };
    // The big blind is 100. The first position is 100 blinds, or the highest if that is less. The
    // ends give the limits themselves, not position times 100: with 2,050 to 20,040, position 20
    // yields 2,050 and position 200 yields 20,040. A cap of 900 under the minimum of 2,000 leaves
    // the single position 9.
    const Case cases[] = {
        {2000, 10'000, 5000, {20, 50, 50, 2000, 5000, 5000}},
        {2000, 40'000, 1'000'000, {20, 100, 400, 2000, 10'000, 40'000}},
        {500, 10'000, 1050, {5, 11, 11, 500, 1050, 1050}},
        {2050, 20'040, 1'000'000, {20, 100, 200, 2050, 10'000, 20'040}},
        {2000, 10'000, 900, {9, 9, 9, 900, 900, 900}},
    };
    for (const auto& [min, max, cap, expected] : cases) {
        const BuyInRange range(min, max, cap, 100);
        EXPECT_THAT(expected,
                    testing::ElementsAre(range.Lowest, range.Initial, range.Highest, range.AmountAt(range.Lowest),
                                         range.AmountAt(range.Initial), range.AmountAt(range.Highest)));
    }
}

class TableWidgets : public ClientTest {
protected:
    void SetUp() override { OpenWindow(); }

    template <class T = QQuickItem>
    T* Create(const QString& view) {
        return Stage::Instance().Create<T>(view, Stage::Instance().SceneLayer());
    }
};

TEST_F(TableWidgets, TheIdLineShowsAHandOnlyAtItsOwnTable) {
    TableFocus& focus = TableFocus::Current();
    Create("TableIDTextView");
    StepFrame();
    EXPECT_EQ(TextOf("tableId"), "");
    focus.SetTID("T7");
    focus.SetHandID("T7-12");
    EXPECT_EQ(TextOf("tableId"), "# T7-12");
    // The hand id is still T7-12 here, so the line must see that it belongs to another table and
    // show the table id alone.
    focus.SetTID("T71");
    EXPECT_EQ(TextOf("tableId"), "# T71");
}

TEST_F(TableWidgets, AWinAmountStaysOnScreenAndAlwaysCallsBack) {
    auto* win = Create<PlayerWinAmount>("PlayerWinAmountView");
    win->setX(1000);
    int done = 0;
    win->WinAmountAni(5'000'000, [&] { ++done; });
    Step(1);
    // Starts over while the first amount is still showing; the count of 2 at the end proves that
    // the replaced run calls back too.
    win->WinAmountAni(1'234'000'000, [&] { ++done; });
    Step(1.7);
    EXPECT_EQ(TextOf("winAmount"), "+$1,234");
    // At x 1000 the widget would run over the right edge, so offsetX shifts it until that edge is
    // exactly at 1080.
    EXPECT_DOUBLE_EQ(win->x() + win->offsetX + win->width(), 1080);
    Step(0.1);
    EXPECT_FALSE(Find("winAmount"));
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Corvane
