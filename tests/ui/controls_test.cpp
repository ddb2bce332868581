/*
 * Drives the input controls and the keyed list through taps, drags and typing inside one gallery
 * popup. The fixture builds that popup from QML and lends it its own list model, so a test changes
 * the list with SetRows and reads the outcome from the screen or the model. Handlers in the
 * gallery collect what the controls report in a "notes" property.
 */
#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <numeric>

#include "engine/format.h"
#include "engine/popup.h"
#include "engine/transform.h"
#include "platform/translations.h"
#include "support/client_test.h"
#include "ui/controls/slider_base.h"
#include "ui/controls/toggle.h"
#include "ui/keyed_list_model.h"

namespace Corvane {
namespace {

class Controls : public ClientTest {
protected:
    Controls() {
        OpenWindow();
        Stage& stage = Stage::Instance();
        auto* source = new QQmlComponent(&stage.Qml(), ProjectPath("tests/ui/Gallery.qml"), &stage);
        gallery = stage.Create<Popup>(source, stage.PopupLayer(), {{"rows", QVariant::fromValue(&rows)}});
        gallery->Show(false, true);
    }

    // The row factory counts its calls in rowsMade, which shows how many rows were really built.
    void SetRows(const std::vector<int>& keys) {
        rows.SetItems(keys, std::identity(), [this](int key) {
            ++rowsMade;
            return QVariantMap{{"prize", Format("${0}", key)}};
        });
        Step(0.1);
    }

    KeyedListModel rows;
    int rowsMade = 0;
    Popup* gallery;
};

TEST_F(Controls, AGroupSwitchesTheOldOneOffFirstAndTheSilentSetterSaysNothing) {
    Tap("high");
    Tap("high");
    // "low" was on at first, so the first tap noted two changes and the second none. Turning "low"
    // back on in silence also switches "high" off but adds no note.
    static_cast<Toggle*>(Find("low"))->SetIsOnWithoutNotify(true);
    EXPECT_EQ(gallery->property("notes").toString(), "low:false high:true ");
    EXPECT_FALSE(static_cast<Toggle*>(Find("high"))->IsOn());
}

TEST_F(Controls, ASliderIsExactOver64Bits) {
    auto* slider = static_cast<SliderBase*>(Find("slider"));
    const QPointF middle = Transform::WorldPosition(slider);
    Drag(middle, middle + QPointF(530, 0));
    EXPECT_EQ(slider->value().toInt(), 205);
    EXPECT_EQ(slider->ValueAt(0.2), 70);

    // Doubles near 2^62 lie 1024 apart, so passing through one would blur this whole range.
    // Halfway from +1 to +5 has to be exactly +3.
    slider->minimum = (1LL << 62) + 1;
    slider->maximum = (1LL << 62) + 5;
    slider->step = 1;
    EXPECT_EQ(slider->ValueAt(0.5), (1LL << 62) + 3);
}

TEST_F(Controls, InputsShowWhatTheirOwnerMakesOfTheTyping) {
    Type("digits", "1x2<3");
    Type("letter", "Dear <b>dealer</b>");
    Tap("choice");
    SetRows({5000, 2500, 200});
    SavePicture("ground/controls");
    Tap("option1");
    EXPECT_EQ(TextOf("digits"), "123");
    EXPECT_EQ(TextOf("letter"), "Dear <b>dealer</b>");
    EXPECT_EQ(TextOf("choice"), "한국어");
}

TEST_F(Controls, TheBackKeyClosesAnOpenListAndNotThePopupUnderIt) {
    Tap("choice");
    ASSERT_TRUE(Find("option1"));
    PressBack();
    Step(1);
    EXPECT_FALSE(Find("option1"));
    EXPECT_TRUE(gallery->isVisible());
    EXPECT_EQ(TextOf("choice"), "English");

    // A focused text field is no such layer.
    Type("letter", "Dear dealer");
    PressBack();
    Step(1);
    EXPECT_FALSE(gallery->isVisible());
}

TEST_F(Controls, TextsFollowTheLanguageAtOnce) {
    const QString english = TextOf("title");
    // No step follows, so the title must already have changed when the call returns.
    Translations::Instance().SetLanguage("ja");
    EXPECT_NE(TextOf("title"), english);
}

TEST_F(Controls, AListKeepsItsPlaceAndMakesOnlyTheRowsInView) {
    EXPECT_TRUE(Find("list/empty"));
    std::vector<int> keys(10'000);
    std::iota(keys.begin(), keys.end(), 0);
    SetRows(keys);
    rows.ScrollTo(500);
    const QPointF place = Transform::WorldPosition(WaitFor("row500"));

    // Six keys go and one comes in ahead of the view, so key 500 moves from index 500 to 495 but
    // must stay at the same spot on screen.
    keys.erase(keys.begin() + 3, keys.begin() + 9);
    keys.insert(keys.begin() + 100, -1);
    SetRows(keys);
    EXPECT_EQ(Transform::WorldPosition(WaitFor("row500")), place);
    EXPECT_LT(rowsMade, 200);
}

TEST_F(Controls, AListModelEndsUpAsItsItemsWhateverTheChange) {
    const QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Each list replaces the one before it, which covers a reorder, mixed removals and insertions,
    // duplicate keys, emptying and refilling.
    const std::vector<int> changes[] = {{1, 2, 3}, {3, 1, 2}, {0, 3, 4, 2, 5}, {2, 2, 3}, {3, 2}, {}, {7}};
    for (const auto& keys : changes) {
        SetRows(keys);
        ASSERT_EQ(rows.Count(), std::ssize(keys));
        for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows.Row(i)["prize"].toString(), Format("${0}", keys[i]));
    }
}

TEST_F(Controls, AFailureInAnActionStopsAtTheDoor) {
    // The exception has to end up in the log, once, instead of leaving Tap.
    AllowError("out of order");
    static_cast<Toggle*>(Find("high"))->OnValueChanged.Add(this, [] { throw std::runtime_error("out of order"); });
    Tap("high");
    EXPECT_EQ(CountLogged("out of order"), 1);
}

}  // namespace
}  // namespace Corvane
