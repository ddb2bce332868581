/*
 * Follows one played hand through its whole life as a record: shown in the history, kept as a
 * favorite, mailed and deleted. The hand is dealt with fixed cards and stacks, so the amounts
 * expected later all follow from it. A restart and a change of player in between show that the
 * favorite outlives the client's run and stays with its owner.
 */
#include <gmock/gmock.h>

#include "flow/records/hand_record_manager.h"
#include "flow/session/membership_manager.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"

namespace Corvane {
namespace {

using testing::HasSubstr;

class History : public Fixture<HoldemJourney> {
protected:
    /// Bo's kings are all-in for $10 before the flop; Ada's aces beat them, and Cy's queens for $8 more each.
    void PlayAHandWithASidePot() {
        // Three times $10 makes a main pot of $30, and $8 each from Ada and Cy a side pot of $16.
        // In the scripted actions a dollar is 1,000,000.
        const QString tid =
            SitAt({{"players", {Me(), Caller("Bo", {"allin"}, Dollars(10)), Caller("Cy", {"call", "raise 8000000"})}}});
        Deal(tid, {{"hands", {{"Ada", {"AS", "AH"}}, {"Bo", {"KS", "KH"}}, {"Cy", {"QS", "QH"}}}},
                   {"board", {"2C", "7D", "TD", "JS", "3H"}}});
        CallDown();
        Step(10);
    }

    // TextOf takes a name, but several items share this one. Each is therefore called "current"
    // while it is read and then gets its name back, without which later searches would miss it.
    QStringList TextsOf(const QString& name) {
        QStringList texts;
        for (QQuickItem* item : FindAll(name)) {
            item->setObjectName("current");
            texts.append(TextOf("current"));
            item->setObjectName(name);
        }
        return texts;
    }

    void OpenFavorites() {
        Tap("hands");
        Tap("PopupHandRecord/like");
        Step(1);
    }
};

TEST_F(History, APlayedHandIsReviewedKeptMailedAndDeleted) {
    PlayAHandWithASidePot();
    Tap("record");
    // Until the next deal it still counts as the hand in progress.
    WaitFor("PopupHandDetail/empty");
    EXPECT_EQ(LastRequest(NetEvent::CTOS::C_HAND_USER_LIST).at("cuid"), std::to_string(kRingChannel));
    Tap("PopupHandDetail/close");
    ChooseFromMenu("leave");
    Tap("PopupTwoButton/right");

    Tap("hands");
    Tap(Format("channel{0}", kRingChannel));
    WaitFor("potRow");
    Step(1);
    SavePicture("history/summary");
    EXPECT_EQ(TextOf("handPot"), "Total pot $46");
    const QStringList results = TextsOf("potRow");
    EXPECT_EQ(results.size(), 5);
    // Ada wins both pots, and both rows show her net gain: $46 less the $18 she put in.
    EXPECT_EQ(results.filter("Ada Pair +$28").size(), 2);
    EXPECT_EQ(results.filter("Main pot $30").size() + results.filter("Side pot 1. $16").size(), 2);

    Tap("switchView");
    SavePicture("history/streets");
    EXPECT_EQ(TextsOf("street").join('|'),
              "Pre-flop Main pot $30 Side pot $0|Flop Main pot $30 Side pot $16|"
              "Turn Main pot $30 Side pot $16|River Main pot $30 Side pot $16");
    // Each street repeats the board so far: the ten from the flop appears on three streets, the
    // jack from the turn on two and the river card on one.
    EXPECT_EQ(FindAll("street/CardB_TD").size(), 3);
    EXPECT_EQ(FindAll("street/CardB_JS").size(), 2);
    EXPECT_EQ(FindAll("street/CardB_3H").size(), 1);
    // Ada's $82 is what remains of $100 after $10 before the flop and $8 on it.
    EXPECT_EQ(TextsOf("activityRow").filter("Ada call $8 $82").size(), 1);
    Tap("PopupHandDetail/like");
    Step(1);

    Restart();
    Launch();
    OpenFavorites();
    SavePicture("history/favorites");
    EXPECT_TRUE(TextOf("favorite").startsWith("+$28 "));
    Tap("favorite");
    WaitFor("potRow");
    EXPECT_FALSE(Find("next"));

    Tap("PopupHandDetail/mail");
    Type("email", "nobody");
    Tap("send");
    EXPECT_EQ(TextOf("result"), "Please check the email address.");
    Type("email", "coach@corvane.test");
    AllowError("SendEmail");
    // The server turns down a well-formed address once, and the client answers as it does to a
    // malformed one. The next tap on send goes through.
    Control({{"cmd", "refuseMail"}});
    Tap("send");
    WaitFor("result");
    EXPECT_EQ(TextOf("result"), "Please check the email address.");
    Tap("send");
    StepUntil([&] { return Shows("The hand was sent to coach@corvane.test."); });
    Step(0.5);
    SavePicture("history/mail");
    WaitUntilGone("PopupHandEmail");
    const Json mail = Control({{"cmd", "mail"}}).at("mails").at(0);
    EXPECT_EQ(mail.at("to").at(0), "coach@corvane.test");
    EXPECT_THAT(mail.at("subject").get<std::string>(),
                HasSubstr(LastRequest(NetEvent::CTOS::C_HAND_INFO_PAGE).at("gameid").get<std::string>()));
    EXPECT_EQ(mail.at("attachments").at(0).at("type"), "text/html");
    EXPECT_THAT(mail.at("attachments").at(0).at("text").get<std::string>(), HasSubstr("1st : $30<br />2nd : $16"));

    Tap("PopupHandDetail/close");
    Tap("PopupHandRecord/close");

    // The next player on this device does not inherit it.
    MembershipManager::Instance().Logout();
    Launch("Eve");
    EXPECT_EQ(HandRecordManager::Instance().FavoriteHandCount(), 0);
    MembershipManager::Instance().Logout();
    Launch();

    OpenFavorites();
    // The favorite is still there after Eve's session; deleting it asks for confirmation and
    // empties the list.
    Tap("favorite/delete");
    Tap("PopupTwoButton/right");
    WaitFor("PopupHandRecord/empty");
}

}  // namespace
}  // namespace Corvane
