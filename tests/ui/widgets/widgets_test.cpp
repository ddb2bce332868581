/*
 * Tests small display widgets placed one below another on the scene layer: scrolling text, a
 * toggle with a page, a chip amount and a safe area. Place creates each view and moves the next
 * one down, so a test can show several at once. The scrolling tests work out their waiting times
 * from the measured text width, which keeps them independent of the font.
 */
#include "foundation/corvane_environment.h"
#include "platform/device.h"
#include "support/client_test.h"
#include "ui/widgets/my_chip_text.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/text_flow_ani.h"
#include "ui/widgets/toggle_ex.h"

namespace Corvane {
namespace {

constexpr char kLongText[] = "The Sunday Major starts in five minutes: take your seat";

class Widgets : public ClientTest {
protected:
    Widgets() { OpenWindow(); }

    template <class T = QQuickItem>
    T* Place(const QString& view, QVariantMap properties = {}) {
        // These entries replace an x or y passed in by the caller, and the first view lands at y
        // 140.
        properties.insert({{"x", 40}, {"y", nextY += 140}});
        return Stage::Instance().Create<T>(view, Stage::Instance().SceneLayer(), properties);
    }

    int nextY = 0;
};

TEST_F(Widgets, AWideTextPausesThenLoopsAndTheSameTextDoesNotRestartIt) {
    auto* marquee = Place<TextFlowAni>("TextFlowAniView", {{"width", 400}, {"text", kLongText}});
    Step(1.9);
    EXPECT_EQ(marquee->textX(), 0);
    Step(1.1);
    marquee->text = kLongText;
    // Three seconds have passed: two of pause and one of scrolling at 100 pixels a second. Setting
    // the same text again must not put it back to 0.
    EXPECT_NEAR(marquee->textX(), -100, 4);
    // One loop is the text width plus a gap of 120 pixels, so after it the text stands at the same
    // place.
    Step((marquee->textWidth + 120) / 100);
    EXPECT_NEAR(marquee->textX(), -100, 4);

    marquee->SetActive(false);
    marquee->SetActive(true);
    EXPECT_EQ(std::pair(marquee->text(), marquee->textX()), std::pair(QString(kLongText), 0.0));

    marquee->defaultPivot = TextFlowAni::Pivot::Right;
    marquee->text = "Short";
    Step(5);
    // A text that fits does not scroll, and the right pivot puts its end at the full width of 400.
    EXPECT_EQ(marquee->textX() + marquee->textWidth(), 400);
}

TEST_F(Widgets, AOneTimeTextCallsBackOnceWhenItHasBeenRead) {
    auto* marquee = Place<TextFlowAni>("TextFlowAniView", {{"width", 400}});
    int calls = 0;
    for (const char* text : {"Short", "Short", kLongText}) {
        calls = 0;
        marquee->SetOneTimeText(text, [&] { ++calls; });
        // A short text counts as read after two seconds. A long one also needs two text widths and
        // one gap: at 600 pixels that is 1320 / 100 = 13.2 seconds more. isOverWidth is read after
        // the call because it depends on the new text.
        Step(1.9 + (marquee->isOverWidth ? (2 * marquee->textWidth + 120) / 100 : 0));
        EXPECT_EQ(calls, 0) << text;
        Step(0.2);
        EXPECT_EQ(calls, 1) << text;
    }
    Step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, AToggleShowsItsPageAndItsLooksCanPartFromItsValue) {
    auto* page = Place<MyChipText>("MyChipTextView");
    page->OnChipUpdated(2'500'000);
    auto* toggle =
        Place<ToggleEx>("ToggleExView", {{"text", "Chips"}, {"content", QVariant::fromValue<QQuickItem*>(page)}});
    EXPECT_FALSE(Shows("$2.50"));
    Tap(toggle);
    EXPECT_TRUE(Shows("$2.50"));

    toggle->SetIsOnWithoutNotify(false);
    // Here the silent setter changes the looks alone: the value stays on and the page stays
    // visible. SetIsOn then brings the looks back in line although the value was already true.
    EXPECT_TRUE(toggle->showsOff() && toggle->IsOn() && page->isVisible());
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->showsOn());

    auto* barred = Place<ToggleEx>("ToggleExView", {{"text", "Gold"}});
    barred->SetDisable();
    TapAt(barred->position() + QPointF(30, 30));
    EXPECT_FALSE(barred->IsOn());

    Place("ServerZoneTextView");
    Place("TextFlowAniView", {{"width", 600}, {"text", kLongText}});
    Step(8);
    CorvaneEnvironment::Instance().SetZone(CorvaneEnvironment::ServerZone::Dev);
    // The text was placed before the zone changed, so it has to follow by itself, and its size tag
    // must not show as text.
    EXPECT_TRUE(Shows("Dev"));
    EXPECT_FALSE(Shows("size=20"));
    SavePicture("widgets/gallery");
}

TEST_F(Widgets, ASafeAreaKeepsClearOfTheInsets) {
    Device::Instance().topInset = 192;
    Device::Instance().bottomInset = 96;
    using enum SafeArea::Position;
    // 0.1 off the top for 192 and 0.05 at the bottom for 96 both fit a height of 1920. The first
    // tuple sets the element types, so its last value is 0.0: as an int it could not hold 0.05.
    for (const auto& [position, upper, lower] :
         {std::tuple(Top, 0.9, 0.0), {Bottom_Anchor_Max, 0.1, 0}, {Bottom_Anchor_Min, 1, 0.05}, {SlotTitle, 0.7, 0}}) {
        auto* area = Component::Create<SafeArea>(Stage::Instance().SceneLayer());
        area->pos = position;
        area->setHeight(480);
        StepFrame();
        EXPECT_DOUBLE_EQ(area->upperAnchor(), upper);
        EXPECT_DOUBLE_EQ(area->lowerAnchor(), lower);
    }
}

}  // namespace
}  // namespace Corvane
