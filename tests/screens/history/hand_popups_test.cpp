/*
 * Drives the hand history popups through a real window: it opens a popup by name, feeds it server
 * replies, taps or drags, and then reads texts, enabled states and logged requests. The steps
 * depend on order, because a reply counts only for the page or tab being shown when it arrives.
 * Emptying the request log between steps ties each request to the action that caused it.
 */
#include "foundation/popups.h"
#include "hand_samples.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using NetEvent::STOC;

class HandPopups : public HandHistoryTest {
protected:
    void Open(const QString& name, const QVariantMap& arguments = {}) {
        OpenWindow();
        CommonUtil::ShowPopupWith(name, arguments);
        Step(0.3);
    }

    /// Opens a channel of hands "T1-1" and on; the first one's record has been asked for.
    void OpenChannel(int handCount) {
        Open("PopupHandDetail", {{"cuid", "501"}});
        Json list = Json::array();
        for (int i = 1; i <= handCount; ++i) {
            list.push_back({{"cuid", 501}, {"sub_type", 4}, {"tid", "T1"}, {"gameid", Format("T1-{0}", i)}});
        }
        Reply(STOC::S_HAND_USER_LIST, {{"list", list}});
        // Drops the requests made while opening, so that a test sees just those its own actions
        // cause.
        requests.Take();
    }

    void ExpectLikeAndMailDoNothing() {
        for (const char* button : {"like", "mail"}) {
            // A button may be disabled or may ignore the tap. Either will do, as long as no
            // request goes out and no mail popup opens.
            if (Find(button)->isEnabled()) Tap(button);
        }
        EXPECT_EQ(requests.Take(), "");
        EXPECT_FALSE(Find("PopupHandEmail"));
    }
};

TEST_F(HandPopups, AChannelExpiresAfterADayAndALateSummaryLeavesTheFavoritesAlone) {
    Reply(STOC::S_HAND_USER_FAVORITE_REG, {{"info", Favorite("T1-1")}});
    Open("PopupHandRecord");
    // The first channel is three seconds short of a day old, so the four-second step below carries
    // it past the limit while the popup stays open.
    const Json summary{{"summary", {Channel("10107", 1, 24h - 3s), Channel("10202", 2, 1h), Channel("9", 8, 2h)}}};
    Reply(STOC::S_HAND_USER_SUMMARY, summary);
    EXPECT_TRUE(WaitFor("channel10107")->isEnabled());
    Step(4);
    EXPECT_FALSE(Find("channel10107")->isEnabled());
    EXPECT_TRUE(TextOf("channel10107").contains("Expired"));
    SavePicture("history/channels");

    // Switches to the favorites. The same summary arriving afterwards must not put the channels
    // back in their place.
    Tap("like");
    Reply(STOC::S_HAND_USER_SUMMARY, summary);
    StepFrame();
    EXPECT_FALSE(Find("channel10202"));
    // The sample goes from 3000000 to 1000000, and the loss of 2000000 shows as $2, so a dollar is
    // 1000000 units.
    EXPECT_EQ(TextOf("favorite"), "-$2 Jan 07 ,2026 21:00:00");
    EXPECT_EQ(requests.Take(), "C_HAND_USER_SUMMARY null");
}

TEST_F(HandPopups, OnlyTheRecordOfTheCurrentPageCanBeKeptOrMailed) {
    OpenChannel(3);
    ExpectLikeAndMailDoNothing();

    Tap("next");
    EXPECT_EQ(requests.Take(), R"(C_HAND_INFO_PAGE {"gameid":"T1-2"})");
    // This is the record of the page just left, arriving late. It must not count as the record of
    // T1-2.
    Reply(STOC::S_HAND_INFO_PAGE, SidePotHand("T1-1"));
    ExpectLikeAndMailDoNothing();
    Refuse(STOC::S_HAND_INFO_PAGE, 12);
    ExpectLikeAndMailDoNothing();
    EXPECT_EQ(TextOf("handId"), "T1-2");

    Reply(STOC::S_HAND_INFO_PAGE, SidePotHand("T1-2"));
    EXPECT_EQ(TextOf("handPot"), "Total pot 400");
    Tap("like");
    EXPECT_TRUE(requests.Take().startsWith(R"(C_HAND_USER_FAVORITE_REG {"info":"{\"gameid\":\"T1-2\")"));

    // Fills the favorites to 30. At 999 hours they are too old to be listed, but they still use up
    // room, so the next tap brings a message instead of a request.
    for (int i = 0; i < 30; ++i) Reply(STOC::S_HAND_USER_FAVORITE_REG, {{"info", Favorite(QString::number(i), 999h)}});
    Tap("like");
    WaitFor("PopupOneButton");
    EXPECT_EQ(requests.Take(), "");
}

TEST_F(HandPopups, TheSliderLoadsOnlyThePageOnWhichItRests) {
    OpenChannel(9);
    const QQuickItem* slider = Find("slider");
    // The drag needs canvas coordinates, while the slider's bounds are in its own.
    const QRectF track = slider->mapRectToItem(Stage::Instance().Canvas(), slider->boundingRect());
    Drag({track.left() + 30, track.center().y()}, {track.right() - 5, track.center().y()});
    // Gives the slider time at rest. The one request in the log shows that the pages passed on the
    // way were not loaded.
    Step(0.6);
    EXPECT_EQ(requests.Take(), R"(C_HAND_INFO_PAGE {"gameid":"T1-9"})");
    EXPECT_EQ(TextOf("page"), "9 / 9");
    EXPECT_FALSE(Find("next")->isEnabled());
}

TEST_F(HandPopups, AChannelWithoutHandsSaysSo) {
    OpenChannel(0);
    EXPECT_EQ(TextOf("page"), "0 / 0");
    EXPECT_TRUE(Find("empty"));
    ExpectLikeAndMailDoNothing();
    SavePicture("history/no_hands");
}

}  // namespace
}  // namespace Corvane
