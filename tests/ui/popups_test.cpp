/*
 * Checks how popups open, close, queue and call back, from message boxes to loading indicators,
 * toasts and the maintenance notice. Callbacks made by Note append a word to the shared notes
 * list, so comparing the joined list proves which callbacks ran, how often and in what order.
 * Hiding takes time on the stepped clock, which is why many checks come after a Step or
 * WaitUntilGone.
 */
#include "foundation/popups.h"

#include <QTest>

#include "engine/format.h"
#include "platform/markup.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace CommonUtil;

class Popups : public ClientTest {
protected:
    Popups() {
        OpenWindow();
        Stage::Instance().Create("TitleSkin", Stage::Instance().SceneLayer());
    }

    Action Note(const QString& what) {
        return [this, what] { notes.append(what); };
    }

    // Half a second passes before the picture is taken, and tests that measure durations have to
    // count it in.
    void Picture(const QString& name) {
        Step(0.5);
        SavePicture("ground/" + name);
    }

    QStringList notes;
};

TEST_F(Popups, OneButtonCallsBackOnceItHasHidden) {
    Picture("title");
    ShowPopupOneButton(Format(Markup::Trust("Welcome, <b>{0}</b>.\nYour seat is ready."), "<i>Wren</i>"), Note("done"));
    Picture("one_button");
    // The template's own <b> is applied as markup and vanishes from the text, while the <i> in the
    // argument is shown letter for letter.
    EXPECT_THAT(TextOf("message").toStdString(), testing::HasSubstr("Welcome, <i>Wren</i>."));

    Tap("confirm");
    EXPECT_TRUE(notes.isEmpty());
    WaitUntilGone("PopupOneButton");
    EXPECT_EQ(notes.join(' '), "done");
}

TEST_F(Popups, ALabelledButtonIsTheOnlyWayOut) {
    Popup* popup = ShowPopupOneButton("Reconnecting", "Quit", false, Note("pressed"));
    Picture("one_button_disabled");
    // Neither the back key nor a tap beside the popup may close it while its button is disabled.
    PressBack();
    TapAt({20, 20});
    EXPECT_FALSE(Find("confirm")->isEnabled());
    ASSERT_TRUE(popup->IsShown());

    popup->SetButtonInteractable(0, true);
    Tap("confirm");
    // With a label given, the callback has run by the time Tap returns; it does not wait for the
    // popup to hide as in the test above.
    EXPECT_EQ(notes.join(' '), "pressed");
}

TEST_F(Popups, TwoButtonRunsExactlyOneCallback) {
    const struct {
        bool defaultLeft;
        Action close;
        // The taps choose the side opposite to the default, so the button pressed must win. The
        // other ways of closing fall back on the default side.
        QString expected;
    } cases[] = {
        {true, [&] { Tap("right"); }, "right"},
        {false, [&] { Tap("left"); }, "left"},
        {true, [&] { PressBack(); }, "left"},
        {false,
         [&] {
             TapAt({20, 20});
         },
         "right"},
        {true, [] { HideCurrentVisiblePopup(); }, "left"},
    };
    for (const auto& test : cases) {
        notes.clear();
        ShowPopupTwoButton("Leave this table?", "Cancel", "Confirm", Note("left"), Note("right"), test.defaultLeft);
        Picture("two_button");
        test.close();
        Step(1);
        EXPECT_EQ(notes.join(' '), test.expected);
    }
}

TEST_F(Popups, ThereIsOneLoadingIndicatorWithASafetyHide) {
    ShowLoading("First");
    Step(50);
    ShowInGameLoading("Joining the table");
    Picture("loading");
    // The second call took over the first popup and restarted its time limit: 100.5 seconds after
    // the first call, but 50.5 after the second, it is still there. Eleven more seconds pass the
    // limit.
    Step(50);
    EXPECT_EQ(TextOf("PopupLoading"), "Joining the table");
    EXPECT_FALSE(Find("PopupInGameLoading"));
    Step(11);
    EXPECT_FALSE(Find("PopupLoading"));

    ShowInGameLoading();
    // Passing false lifts the time limit from the indicator already on screen, so it outlasts 120
    // seconds and the back key too.
    ShowLoading("", false);
    Step(120);
    PressBack();
    const Popup* first = GetVisiblePopup("PopupInGameLoading");
    ASSERT_TRUE(first);
    HideLoading();
    ShowLoading();
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(GetVisiblePopup("PopupLoading"));
}

TEST_F(Popups, ToastsAndNoticesGoByThemselves) {
    ShowPopupNoButton("The tournament starts in a moment.", true, 5, Note("notice"));
    ShowToast("Not enough gold", true, Note("toast"));
    Picture("toast_and_notice");
    Step(6);
    // The toast opened last but ends first, so its callback comes before that of the five-second
    // notice.
    EXPECT_EQ(notes.join(' '), "toast notice");
}

TEST_F(Popups, MaintenanceTakesEveryOtherPopupWithIt) {
    ShowPopupOneButton("Beneath", Note("beneath"));
    ShowPopupMaintenance("The card room is closed for maintenance.", Note("maintenance"));
    Picture("maintenance");
    Tap("close");
    Step(1);
    EXPECT_EQ(notes.join(' '), "beneath maintenance");
}

TEST_F(Popups, QueuedPopupsTakeTurnsAndTheBackKeyGoesToTheTopmost) {
    Application::Instance().OnBack.Add(this, Note("back"));
    for (const char* text : {"one", "two", "three"}) {
        Popup* popup = ShowPopupWith("PopupOneButton", {{"labels", QStringList{text}}}, true);
        // Hidden while still waiting its turn, "two" must never come up. The QString makes this a
        // comparison of contents rather than of pointers.
        if (text == QString("two")) popup->Hide();
    }
    ShowToast("Never in the way");
    for (const char* text : {"one", "three"}) {
        Step(0.5);
        EXPECT_EQ(FindAll("PopupOneButton").size(), 1);
        EXPECT_EQ(TextOf("PopupOneButton/message"), text);
        PressBack();
    }
    EXPECT_TRUE(notes.isEmpty());
    PressBack();
    EXPECT_EQ(notes.join(' '), "back");
    EXPECT_THROW(ShowPopup("PopupNobodyWrote"), std::invalid_argument);
}

TEST_F(Popups, NothingIsDrawnOrScheduledOnceAllIsStill) {
    ShowPopupOneButton("Still");
    Step(1);
    QTest::qWait(50);
    SavePicture("ground/still");
    // Step moves the test clock, while qWait gives the real event loop time to deliver draw
    // requests. The count is read after both and after the picture, so whatever those caused is
    // already in it.
    const int requests = DrawRequests();
    Step(10);
    QTest::qWait(50);
    EXPECT_EQ(DrawRequests(), requests);
    EXPECT_EQ(FrameLoop::NextDue(), Uptime::max());

    HidePopup("PopupOneButton");
    Step(1);
    QTest::qWait(50);
    // A rising count here shows that the counter does react, so the equality above means
    // something.
    EXPECT_GT(DrawRequests(), requests);
}

}  // namespace
}  // namespace Corvane
