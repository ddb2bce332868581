/*
 * Plays the account screens as a player would: popups are driven by object name, and the outcome
 * is read from the texts on screen, from the requests that went out and from the server's own
 * state. Control prepares or queries that server. Canned answers, allowed errors and offered files
 * have to be in place before the tap that uses them. Answers arrive over simulated time, so a Step
 * or WaitFor stands between most taps and the checks that depend on them.
 */
#include <QTemporaryDir>

#include "data/player/my_info.h"
#include "engine/stage.h"
#include "foundation/popups.h"
#include "platform/files.h"
#include "platform/picture_picker.h"
#include "platform/pictures.h"
#include "screens/table/chat/chat_black_list.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"

namespace Corvane {
namespace {

using DataPool::MyInfo;

class ProfileJourney : public Fixture<HoldemJourney> {
protected:
    void LaunchNewAccount() {
        // The account is changed before Launch, so the sign-in already meets a player without a
        // chosen nickname and the nickname popup comes up.
        Control({{"cmd", "account"}, {"name", "Ada"}, {"hasChosenNick", false}});
        Launch();
    }
    QString Check(const QString& name) {
        Type("PopupChangeNickname/input", name);
        Tap("check");
        // Gives the answer time to arrive. If the answer is held back, the returned text is
        // whatever the popup shows by then.
        Step(0.2);
        return TextOf("checkResult");
    }
    bool CanConfirm() { return Find("PopupChangeNickname/confirm")->isEnabled(); }

    /// The player's next choice of a file.
    QString Offer(const QString& name) {
        // Only the path is handed over; the caller must write the file before tapping the button
        // that picks it. The chooser holds its own copy of the path and stays set until the next
        // Offer.
        const QString path = folder_.filePath(name);
        PicturePicker::Instance().chooser = [path] { return path; };
        return path;
    }
    Json Mails() { return Control({{"cmd", "mail"}}).at("mails"); }

    // Belongs to the fixture, so offered files outlast a Restart within a test and are deleted
    // with the folder when it ends.
    QTemporaryDir folder_;
};

/// 300 x 200, green in the middle square and red on both sides of it.
QImage WidePhoto() {
    QImage photo(300, 200, QImage::Format_RGB32);
    // Columns 50 to 249 are green, exactly the 200 x 200 square in the middle. A crop taken from
    // the left edge, or the whole photo squeezed into a square, would show red in a corner.
    for (int x = 0; x < photo.width(); ++x) {
        for (int y = 0; y < photo.height(); ++y) photo.setPixelColor(x, y, x >= 50 && x < 250 ? Qt::green : Qt::red);
    }
    return photo;
}

TEST_F(ProfileJourney, ANewAccountChoosesANicknameAndEntersACode) {
    LaunchNewAccount();
    // The field itself drops the hyphen, the exclamation mark and the space, leaving "ab", which
    // is not enough to enable the check.
    Type("PopupChangeNickname/input", "a-! b");
    EXPECT_EQ(TextOf("input"), "ab");
    EXPECT_FALSE(Find("check")->isEnabled());
    // Back must not dismiss this popup: the next Check types into the same one.
    PressBack();
    EXPECT_EQ(Check("Bollocks1"), "That nickname is not available.");
    // The first name was turned down on the client alone. "Juniper" below gets the same wording,
    // so the text does not tell the two refusals apart.
    EXPECT_TRUE(Requests(CTOS::C_USER_NICK_UNIQ_CHECK).empty());
    EXPECT_EQ(Check("Juniper"), "That nickname is not available.");
    EXPECT_FALSE(CanConfirm());
    EXPECT_EQ(Check("Marlow"), "That nickname is available.");
    SavePicture("account/nickname");
    Tap("PopupChangeNickname/confirm");
    WaitFor("changeResult");
    WaitUntilGone("PopupChangeNickname");
    EXPECT_EQ(TextOf("top/nick"), "Marlow");

    // Allowed ahead of the wrong code, because the refusal is reported as an error.
    AllowError("S_RECOMMEND_AGENT_REG");
    Type("PopupRecommender/input", "WRONG!");
    Tap("register");
    WaitFor("PopupRecommender/error");
    SavePicture("account/recommender");
    Type("PopupRecommender/input", "CORVANE");
    Tap("register");
    Tap("PopupOneButton/confirm");
    EXPECT_EQ(MyInfo::Instance().AgentCode, "CORVANE");
    Tap("settings");
    Tap("PopupSetting/tab2");
    Step(0.5);
    // With a code registered, the settings page no longer offers the entry for one.
    EXPECT_FALSE(Find("recommender"));
}

TEST_F(ProfileJourney, OnlyTheCheckedNicknameCanBeConfirmed) {
    LaunchNewAccount();
    Check("Marlow");
    // Editing the text after a good check has to withdraw the permission to confirm, or an
    // unchecked name could be sent.
    Type("PopupChangeNickname/input", "Bollocks");
    EXPECT_FALSE(CanConfirm());

    // Stages a late answer: the request for "Marlow" gets none, the text changes, and only then
    // does a positive answer arrive. It must not count for "Bollocks".
    IgnoreNext(CTOS::C_USER_NICK_UNIQ_CHECK);
    Check("Marlow");
    Type("PopupChangeNickname/input", "Bollocks");
    Push(STOC::S_USER_NICK_UNIQ_CHECK, {{"uniq", true}});
    Step(0.2);
    EXPECT_FALSE(CanConfirm());
    // Calls the handler directly, past the disabled button, to show that it also refuses by itself
    // and sends nothing.
    QMetaObject::invokeMethod(Find("PopupChangeNickname"), "OnClickConfirm");
    Step(0.2);
    EXPECT_TRUE(Requests(CTOS::C_USER_CREATE_NICK).empty());

    Check("Marlow");
    Tap("PopupChangeNickname/confirm");
    Tap("PopupRecommender/close");
    WaitUntilGone("PopupRecommender");
}

TEST_F(ProfileJourney, AnAvatarAPhotoAndACardBackAreChosen) {
    Launch();
    Tap("me");
    // The avatar already worn is no change, so there is nothing to apply.
    Tap(Format("avatar{0}", ToNumber(MyInfo::Instance().Avatar())));
    EXPECT_FALSE(Find("apply")->isEnabled());
    Tap("avatar301");
    SavePicture("account/my_page");
    Tap("apply");
    EXPECT_EQ(LastRequest(CTOS::C_USER_AVATA_SET).at("avata"), 301);
    EXPECT_EQ(Find("top/avatar")->property("picture").toString(), "Avatar_Etc_7");

    // The name ends in .png but the content is plain text, so the file can be picked and fails
    // only when it is read as a picture.
    Files::WriteAtomically(Offer("notes.png"), "no picture");
    Tap("photo");
    WaitFor("Toast");
    EXPECT_FALSE(Find("apply")->isEnabled());

    WidePhoto().save(Offer("me.png"));
    Tap("photo");
    Tap("apply");
    Step(1);
    // With a photo applied, the avatar number goes out as 0 in place of a numbered avatar such as
    // 301.
    EXPECT_EQ(LastRequest(CTOS::C_USER_AVATA_SET).at("avata"), 0);
    EXPECT_FALSE(Find("cardBack13"));
    Tap("cardBack12");
    Step(0.1);

    // After a restart both come from the server.
    Restart();
    Launch();
    Step(1);
    const QImage photo = Pictures::Instance().Render(Find("top/avatar")->property("picture").toString());
    EXPECT_EQ(photo.size(), QSize(200, 200));
    // Opposite corners both being green proves that the middle square was cut out, neither shifted
    // nor squeezed.
    EXPECT_EQ(photo.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(photo.pixelColor(199, 199), QColor(Qt::green));

    const QString tid = LayTable({{"players", {Caller("Bo"), Caller("Cy")}}});
    Join(tid);
    Deal(tid);
    Step(2);
    // Searches the item tree depth first. An invisible item ends its branch, so a green back under
    // a hidden parent does not count. The std::function type is spelled out because the lambda
    // calls itself by name.
    const std::function<bool(const QQuickItem*)> showsGreenBack = [&](const QQuickItem* item) {
        return item->isVisible() &&
               (item->property("name") == "Card_Back_Green" || std::ranges::any_of(item->childItems(), showsGreenBack));
    };
    EXPECT_TRUE(showsGreenBack(Stage::Instance().Canvas()));
    SavePicture("account/card_back_at_table");
}

TEST_F(ProfileJourney, ProfilesShowWhatTheirOwnersAllow) {
    Launch();
    Tap("me");
    Tap("PopupMe/tab2");
    Step(0.5);
    EXPECT_EQ(TextOf("thisWeek"), "$4.35");
    SavePicture("account/rewards");
    Tap("rewardHistory");
    Step(0.5);
    SavePicture("account/reward_history");
    Tap("PopupRewardHistory/close");
    Tap("PopupMe/tab0");
    Tap("preview");
    Step(1);
    EXPECT_EQ(TextOf("PopupProfile/gold"), "$12,500");
    // Dashes stand in for the totals of the player's own profile here; the friend's profile below
    // must contain none.
    EXPECT_EQ(TextOf("totals"), "Hands - Biggest win - Win rate -");
    Tap("changeAvatar");
    Step(0.5);
    SavePicture("account/avatar");
    CommonUtil::HideCurrentVisiblePopup();

    Tap("friends");
    Tap("player_Okapi/avatar");
    Step(1);
    EXPECT_FALSE(Find("PopupProfile/gold") || Find("mute") || Find("changeAvatar"));
    EXPECT_FALSE(TextOf("totals").contains('-'));
    Tap("PopupProfile/tab1");
    EXPECT_TRUE(TextOf("totals").startsWith("Tournaments "));
    Tap("PopupProfile/close");

    // Replaces the answer to the next profile request, so it has to come before the tap that sends
    // it.
    AnswerNext(CTOS::C_USER_PROFILE, {{"main", {{"userkey", 9}, {"nick", "Tern"}, {"isPublicProfile", false}}}});
    Tap("player_Tern/avatar");
    WaitFor("PopupProfile/private");
    EXPECT_FALSE(Find("stats"));
}

TEST_F(ProfileJourney, ATableMateIsMutedAndPelted) {
    // Property 102 is set to 0, which gives action 102 the label "0/5" and disables it, while 103
    // can still be thrown.
    Control({{"cmd", "account"}, {"name", "Ada"}, {"properties", {{"102", 0}}}});
    SitAt({{"players", {Me(), Caller("Juniper")}}});
    // Both seats carry an item named "avatar"; the user key picks out the one that is not the
    // player's own.
    for (QQuickItem* avatar : FindAll("avatar")) {
        if (avatar->property("userKey").toString() != MyInfo::Instance().UserKey) Tap(avatar);
    }
    Tap("mute");
    EXPECT_TRUE(
        DataPool::ChatBlackList::Instance().IsBlackListed(Find("PopupProfile")->property("userKey").toString()));
    EXPECT_EQ(TextOf("action102"), "0/5");
    EXPECT_FALSE(Find("action102")->isEnabled());
    SavePicture("account/profile_at_table");
    Tap("action103");
    WaitUntilGone("PopupProfile");
    const Json thrown = LastRequest(CTOS::C_BUY_ACTION);
    EXPECT_EQ(thrown.at("action_id"), 103);
    EXPECT_EQ(thrown.at("toUser"), "Juniper");
}

TEST_F(ProfileJourney, AnInquiryIsKeptUntilItHasBeenSent) {
    Launch();
    Tap("support");
    // Spaces alone do not make a message.
    Type("PopupInquiry/message", "  ");
    EXPECT_FALSE(Find("submit")->isEnabled());
    Type("PopupInquiry/message", " The river froze. ");
    Tap("category");
    Tap("option2");
    const QString path = Offer("shot.png");
    WidePhoto().save(path);
    Tap("attach");
    SavePicture("account/inquiry");

    // Returns the toast's text, read while it is still up. Waiting for it to go keeps the next
    // call from taking the old toast for its own.
    const auto submit = [this] {
        Tap("submit");
        WaitFor("Toast");
        Step(0.5);
        const QString notice = TextOf("Toast");
        WaitUntilGone("Toast");
        return notice;
    };
    Type("email", "nobody");
    EXPECT_EQ(submit(), "Please check the email address.");
    Type("email", "ada@example.org");
    AllowError("SendEmail SMTP Error");
    AllowError("The attachment cannot be read");
    Control({{"cmd", "refuseMail"}});
    EXPECT_TRUE(submit().startsWith("Not sent"));
    // The attachment is read at sending and not when it is picked: with the file gone the inquiry
    // fails, and once it is saved again at the same path the next attempt succeeds without a new
    // pick.
    QFile::remove(path);
    EXPECT_TRUE(submit().startsWith("Not sent"));
    EXPECT_EQ(TextOf("PopupInquiry/message"), " The river froze. ");
    EXPECT_TRUE(Mails().empty());

    WidePhoto().save(path);
    EXPECT_TRUE(submit().startsWith("Thank you"));
    const Json mail = Mails().at(0);
    EXPECT_EQ(mail.at("subject"), "[Corvane] Report a problem");
    EXPECT_EQ(mail.at("attachments").at(0).at("name"), "shot.png");
    // Carriage returns are removed so that the line ends compare equal, and only the beginning is
    // compared because the device details follow. The message arrives without its outer spaces,
    // although the field kept them.
    EXPECT_THAT(QString::fromStdString(mail.at("text").get<std::string>()).remove('\r').toStdString(),
                testing::StartsWith("Reply address\nada@example.org\n\nCategory\nReport a problem\n\nScreenshot\n"
                                    "Attached\n\nMessage\nThe river froze.\n\nDevice information\nUDID: "));
    // Only a successful sending empties the form.
    EXPECT_FALSE(Shows("The river froze") || Shows("shot.png"));
}

}  // namespace
}  // namespace Corvane
