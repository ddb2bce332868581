/*
 * Plays the friends popup through the screen: finding and asking a player, accepting and refusing
 * requests, removing a friend, and opening or joining a friend table. Accounts are prepared with
 * Control before Launch, and the fixture's helpers tap and then step the clock so that replies are
 * in before anything is checked. The asking journey restarts as the other player to accept, then
 * returns as the first to see the result.
 */
#include "engine/format.h"
#include "engine/scene_manager.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

class FriendsJourney : public JourneyTest {
protected:
    // Tab 0 is not tapped, so it must be the tab on which the popup opens.
    void OpenFriends(int tab) {
        Tap("friends");
        if (tab > 0) Tap(Format("PopupFriend/tab{0}", tab));
        Step(0.5);
    }
    // The friends tab and the search tab share these names, so this filters on the one and looks a
    // player up on the other.
    void Search(const QString& name) {
        Type("people/name", name);
        Tap("people/search");
        Step(0.5);
    }
    // The name has to match a player, because the button is read from that player's row.
    bool CanAdd(const QString& name) {
        Search(name);
        return WaitFor("player_" + name + "/add")->isEnabled();
    }
    void WaitForTheTable() {
        StepUntil([] { return SceneManager::Instance().ActiveSceneName() == "Holdem"; });
        Step(2);
        EXPECT_FALSE(Find("PopupFriend"));
    }
};

TEST_F(FriendsJourney, APlayerIsFoundAskedAndBecomesAFriend) {
    Control({{"cmd", "account"}, {"name", "Bo"}, {"nick", "<b>Bo</b>"}});
    Launch();
    OpenFriends(1);
    // Ada is the player herself, so her row is found but cannot be added.
    EXPECT_FALSE(CanAdd("Ada"));
    EXPECT_FALSE(CanAdd("Juniper"));
    AllowError("FRIEND_NOT_FOUND");
    Search("Nobody");
    Tap("PopupOneButton/confirm");
    Step(0.5);
    // Confirming the message also empties the field.
    EXPECT_EQ(Find("people/name")->property("text").toString(), "");

    // Bo is found by nick, and the tags in it must appear as typed instead of turning the text
    // bold.
    Search("<b>Bo</b>");
    EXPECT_EQ(TextOf("people/nick"), "<b>Bo</b>");
    SavePicture("social/search");
    Tap("people/add");
    Tap("PopupTwoButton/right");
    WaitFor("Toast");

    Tap("PopupFriend/close");
    Restart();
    Launch("Bo");
    OpenFriends(2);
    Tap("requests/player_Ada/accept");
    Restart();
    Launch();
    OpenFriends(0);
    // Removing one friend elsewhere leaves 4, so the account begins with 5 and Bo makes 6.
    EXPECT_EQ(TextOf("people/count"), "Friends: 6");
    EXPECT_TRUE(TextOf("people").contains("<b>Bo</b>"));
}

TEST_F(FriendsJourney, FriendsAreFilteredAndRemoved) {
    Launch();
    OpenFriends(0);
    SavePicture("social/friends");
    // The filter ignores case and matches inside a name: ERN finds Tern.
    Search("ERN");
    EXPECT_EQ(FindAll("people/nick").size(), 1);
    Tap("player_Tern/delete");
    Tap("PopupTwoButton/left");
    Step(0.5);
    EXPECT_TRUE(Requests(CTOS::C_FRIEND_DEL).empty());
    Tap("player_Tern/delete");
    Tap("PopupTwoButton/right");
    Step(1);
    EXPECT_EQ(TextOf("people/count"), "Friends: 4");
    EXPECT_FALSE(Find("player_Tern"));
}

TEST_F(FriendsJourney, RequestsAreAcceptedRefusedAndRunOut) {
    Launch();
    OpenFriends(2);
    SavePicture("social/requests");
    // Read before the tap, because accepting takes the row away and the next request moves up.
    const QString accepted = TextOf("requests/nick");
    Tap("requests/accept");
    Step(0.5);
    const QString refused = TextOf("requests/nick");
    // A request lasts seven days, so this one has five seconds left, less the fraction that
    // ISODate drops. It is still open after 0.5 seconds and has run out after 6 more.
    const QString almostAWeekAgo = ToUtc(Clock::UtcNow() - std::chrono::days(7)).addSecs(5).toString(Qt::ISODate);
    const Json late{{"frid", 99}, {"req_userkey", "77"}, {"req_nick", "Late"},
                    {"avata", 2}, {"state", 0},          {"reqDate", almostAWeekAgo}};
    // Must be set before the refusal, which makes the popup ask for the list again.
    AnswerNext(CTOS::C_RECV_FRIEND_ASK_LIST, {{"arr", Json::array({late})}});
    Tap("requests/refuse");
    Step(0.5);
    EXPECT_TRUE(Find("player_Late/accept")->isEnabled());
    Step(6);
    EXPECT_EQ(TextOf("player_Late/remain"), "Expired");
    EXPECT_FALSE(Find("player_Late/accept")->isEnabled());

    Tap("PopupFriend/tab0");
    Step(0.5);
    EXPECT_TRUE(Find("people/player_" + accepted));
    EXPECT_FALSE(Find("people/player_" + refused));
}

TEST_F(FriendsJourney, ATableIsOpenedAtAnAffordableStake) {
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", 150'000'000}});
    Launch();
    OpenFriends(3);
    EXPECT_FALSE(Find("stake10704")->isEnabled());
    EXPECT_TRUE(Find("stake10705")->isEnabled());
    Tap("stake10701");
    Tap("chipStakes");
    Step(0.1);
    // Changing the currency drops the stake chosen before, so there is nothing to create yet.
    EXPECT_FALSE(Find("create")->isEnabled());
    EXPECT_FALSE(Find("stake10501")->isEnabled());

    Tap("goldStakes");
    Tap("stake10701");
    Tap("stake10702");
    SavePicture("social/friend_table");
    Tap("create");
    WaitForTheTable();
    // The later of the two taps decides the stake.
    EXPECT_EQ(LastRequest(CTOS::C_FRIEND_GAME_CREATE).at("cid"), 10702);
    EXPECT_EQ(TextOf("password").size(), 5);
}

TEST_F(FriendsJourney, ATableIsJoinedByItsPass) {
    Launch();
    OpenFriends(3);
    const auto enter = [this](const QString& pass) {
        // Clears what a refused pass left behind, since a full field accepts no more digits.
        Tap("erase");
        for (const QChar digit : pass) {
            // Checked before each digit, so four digits are still too few and the fifth enables
            // the button.
            EXPECT_FALSE(Find("enter")->isEnabled());
            Tap(QString("digit") + digit);
        }
        EXPECT_FALSE(Find("digit1")->isEnabled());
        Tap("enter");
    };
    AllowError("S_FRIEND_GAME_JOIN");
    enter("90000");
    Tap("PopupOneButton/confirm");
    enter("12345");
    WaitForTheTable();
    EXPECT_EQ(TextOf("password"), "12345");

    // From there another friend table can be added, but not the same one again.
    Tap("switchBar/table1");
    for (const QChar digit : QString("12345")) Tap(QString("digit") + digit);
    EXPECT_FALSE(Find("enter")->isEnabled());
    Tap("stake10701");
    SavePicture("social/second_friend_table");
    Tap("create");
    WaitUntilGone("PopupInGameMultiTable");
    Step(2);
    EXPECT_EQ(TextOf("password").size(), 5);
    // A different pass shows that the table on screen is the new one.
    EXPECT_NE(TextOf("password"), "12345");
}

}  // namespace
}  // namespace Corvane
