/*
 * Follows what a player receives: messages, gifts, missions, rakeback, the weekly bonus and the
 * wheel. The account is shaped with Control, the buttons are tapped, and the outcome is read from
 * the screen, from the gold in the data pool and from the requests that were sent. Counting
 * requests shows what the screen cannot, such as a text that was fetched once or a spin that asked
 * for nothing.
 */
#include <QSignalSpy>

#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "foundation/popups.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

using RewardsJourney = JourneyTest;

// Gold is kept in millionths of a dollar, and the division drops the cents: 12'750'000'000 gives
// 12'750.
int64_t Dollars() {
    return DataPool::MyInfo::Instance().Gold() / 1'000'000;
}

TEST_F(RewardsJourney, MessagesAreReadOnceAndPagedOn) {
    Launch();
    Tap("mailbox");
    Step(1);
    SavePicture("social/messages");
    for (int reading = 0; reading < 2; ++reading) {
        Tap("messages/message");
        EXPECT_EQ(WaitFor("PopupSystemMessage/subject")->property("text").toString(), "Welcome to Corvane");
        Step(0.5);
        SavePicture("social/message");
        Tap("PopupSystemMessage/confirm");
    }
    // The message was opened twice but fetched once, so the second reading uses the text already
    // held.
    EXPECT_EQ(Requests(CTOS::C_MSG_GET_TEXT).size(), 1);

    Step(0.5);
    // Paging and accepting change this same list item, so the pointer serves for all the counts
    // below.
    const QQuickItem* list = Find("messages/list");
    EXPECT_EQ(list->property("count"), 12);
    Tap("more");
    Step(1);
    EXPECT_EQ(list->property("count"), 14);
    EXPECT_TRUE(list->property("atYEnd").toBool());
    SavePicture("social/messages_paged");

    Tap("acceptAll");
    Step(0.5);
    EXPECT_EQ(list->property("count"), 12);
    EXPECT_FALSE(Find("refuseAll")->isEnabled());
}

TEST_F(RewardsJourney, ReadingAndTakingEverythingClearsTheBadges) {
    // Emptied first and filled by a second command, so that the badges depend on just the message
    // and the gift added there.
    Control({{"cmd", "account"}, {"name", "Ada"}, {"empty", {"messages", "gifts", "asks", "tickets"}}});
    Control({{"cmd", "account"},
             {"name", "Ada"},
             {"messages", Json::array({{{"title", "<i>Hi</i>"}, {"text", "<color=#ff0000>red</color> &amp;"}}})},
             {"gifts", Json::array({{{"gold", 250'000'000}, {"content", "<b>Yours</b>"}}})}});
    Launch();
    Step(1);
    EXPECT_TRUE(Find("mailbox/badge"));
    Tap("mailbox");
    Tap("messages/message");
    WaitFor("PopupSystemMessage/message");
    // Tags and the entity must come out exactly as written; the OK at the end is the button's
    // text.
    EXPECT_EQ(TextOf("PopupSystemMessage"), "<i>Hi</i> <color=#ff0000>red</color> &amp; OK");
    Tap("PopupSystemMessage/confirm");
    Tap("PopupMailbox/tab1");
    WaitFor("gifts/take");
    EXPECT_EQ(TextOf("gifts/message"), "<b>Yours</b>");
    Tap("gifts/take");
    Tap("PopupReceive/confirm");
    WaitFor("gifts/empty");
    // The gift's 250 comes on top of a starting 12'500.
    EXPECT_EQ(Dollars(), 12'750);
    Tap("PopupMailbox/close");

    Tap("missions");
    Step(1);
    SavePicture("social/missions");
    EXPECT_EQ(TextOf("mission6/count"), "01/03");
    Tap("mission2/claim");
    Tap("PopupReceive/confirm");
    Step(0.5);
    // The next claim is twelve hours away; the seconds are left out because they keep running.
    EXPECT_TRUE(TextOf("mission2/timer").startsWith("11:59:"));
    for (const char* tab : {"PopupMission/tab0", "PopupMission/tab1"}) {
        Tap(tab);
        Tap("claimAll");
        WaitFor("PopupReceive");
        Step(0.5);
        SavePicture("social/mission_reward");
        Tap("PopupReceive/confirm");
        EXPECT_FALSE(Find("claimAll")->isEnabled());
    }
    Tap("PopupMission/close");
    Step(0.5);
    // The claims bring 330 in all, which makes 13'080.
    EXPECT_EQ(Dollars(), 12'750 + 10 + 20 + 300);
    EXPECT_FALSE(Find("mailbox/badge"));
    EXPECT_FALSE(Find("missions/badge"));
}

TEST_F(RewardsJourney, ARefundedTicketIsOnlyAcknowledged) {
    Launch();
    // The ticket's id is known once the launch has filled the pool, so the gift is added
    // afterwards but before the mailbox is opened.
    const int64_t ticket = DataPool::MyItemInfo::Instance().TicketItemList.at(0).TicketID;
    const Json refund{{"type", 102}, {"content", {{"ticket_id", ticket}}}};
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gifts", Json::array({refund})}});
    Tap("mailbox");
    Tap("PopupMailbox/tab1");
    Step(0.5);
    SavePicture("social/gifts");
    // The refund is expected in the last row, behind the gifts the account already has.
    Tap(FindAll("gifts/take").last());
    WaitFor("PopupMailbox/tickets");
    Step(0.5);
    // Taking a refund deletes the gift instead of gaining it, and then leads to the tickets.
    EXPECT_EQ(Requests(CTOS::C_DEL_GIFT).size(), 1);
    EXPECT_TRUE(Requests(CTOS::C_GAIN_GIFT).empty());
    SavePicture("social/tickets");
}

TEST_F(RewardsJourney, TheRakebackButtonShowsTheFreshHistory) {
    Launch();
    const Json week{{"recv_amount", 12'500'000}, {"resetTime", "2024-12-29T00:00:00Z"}};
    AnswerNext(CTOS::C_GET_USER_WEEK_RAKEBACK_HIST_LIST,
               {{"rakeback_gold", 0}, {"total_sum", 0}, {"list", Json::array({week})}});
    Tap("rakeback");
    WaitFor("PopupRewardHistory/reward");
    // The date shown is seven days after resetTime, so December 29 becomes January 5, and
    // 12'500'000 becomes $12.50.
    EXPECT_EQ(TextOf("reward"), "Jan 05, 2025 +$12.50");
}

TEST_F(RewardsJourney, ARakebackPressWhoseReplyIsLostLeavesNothingBehind) {
    Launch();
    IgnoreNext(CTOS::C_GET_USER_WEEK_RAKEBACK_HIST_LIST);
    Tap("rakeback");
    // No reply will come, so the loading popup has to give up by itself within 70 seconds.
    WaitUntilGone("PopupLoading", 70);
    Step(1);
    EXPECT_FALSE(Find("PopupRewardHistory"));

    Tap("me");
    WaitFor("PopupMe");
    Step(1);
    // Opening this popup asks for the same history. Its reply must not be taken for the answer to
    // the lost press and open the history.
    EXPECT_EQ(Requests(CTOS::C_GET_USER_WEEK_RAKEBACK_HIST_LIST).size(), 2);
    EXPECT_FALSE(Find("PopupRewardHistory"));
    Tap("PopupMe/close");
    WaitUntilGone("PopupMe");

    Tap("rakeback");
    WaitFor("PopupRewardHistory");
}

TEST_F(RewardsJourney, TheWeeklyBonusIsTakenOnceADay) {
    Launch();
    CommonUtil::ShowPopup("PopupWeeklyBonus", true);
    Tap("PopupWeeklyBonus/take");
    Tap("PopupReceive/confirm");
    WaitUntilGone("PopupWeeklyBonus");
    // The first day's bonus adds 10 to the starting 12'500.
    EXPECT_EQ(Dollars(), 12'510);

    CommonUtil::ShowPopup("PopupWeeklyBonus");
    Step(2.5);
    EXPECT_EQ(FindAll("taken").size(), 1);
    EXPECT_TRUE(Find("day2")->property("highlighted").toBool());
    EXPECT_FALSE(Find("take")->isEnabled());
    EXPECT_TRUE(Shows("4d 11:59:"));
    SavePicture("social/weekly_bonus");
}

TEST_F(RewardsJourney, TheWheelTicksButAsksForNothing) {
    Launch();
    Tap("wheel");
    Step(1);
    // Drops what opening the wheel sent, so that the check at the end covers the spin alone.
    ClearRequests();
    QSignalSpy ticks(Find("arrow"), SIGNAL(ticked()));
    for (int contact = 0; contact < 2; ++contact) QMetaObject::invokeMethod(Find("arrow"), "OnContact");
    // Two contacts with no time between them count as one tick.
    EXPECT_EQ(ticks.size(), 1);
    Tap("spin");
    for (int moment = 0; moment < 50; ++moment) Step(0.1);
    EXPECT_GT(ticks.size(), 10);
    EXPECT_TRUE(Requests(CTOS::C_WHEEL_DO).empty());
    SavePicture("social/wheel");
}

}  // namespace
}  // namespace Corvane
