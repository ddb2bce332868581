/*
 * Checks how the client behaves when its connection drops, when the server closes it or kicks the
 * player, and when the program spends time in the background. Most tests launch to the lobby,
 * provoke the event, and then read the popup, the login chain's requests and the quitting flag.
 * Requests are cleared before the event where a later check must not count those of the launch.
 * Long waits are stepped, so the order of Step and the checks decides what has already happened.
 */
#include "data/player/my_item_info.h"
#include "data/settings/game_setting_info.h"
#include "flow/ads_manager.h"
#include "flow/session/farewells.h"
#include "foundation/popups.h"
#include "journeys/sign_in/sign_in_test.h"
#include "platform/preferences.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

using NetCommon::DESTORY_TYPE;

class ConnectionLife : public SignInTest {
protected:
    void Kick(DESTORY_TYPE type, const QString& message = {}) {
        Control({{"cmd", "kick"}, {"type", type}, {"msg", message}});
    }

    // Requests are cleared first, so Chain afterwards holds only what this stay and the second
    // after it caused. The connection is sampled just before resuming, because coming back may
    // reconnect at once.
    void SpendInBackground(double seconds) {
        ClearRequests();
        Application::Instance().SetPaused(true);
        Step(seconds);
        wasConnectedInBackground = NetworkManager::Instance().IsConnect();
        Application::Instance().SetPaused(false);
        Step(1);
    }

    // Follows the popup through its two texts: 121 while attempts go on, with their number on the
    // button, and 123 once the client has given up. Waiting for "(10)" first proves that the
    // attempts ran up to ten before the text changed.
    void ExpectToGiveUp() {
        EXPECT_EQ(Notice(), Common(120) + '\n' + Common(121));
        StepUntil([&] { return TextOf("PopupOneButton/confirm") == Common(122) + "(10)"; }, 120);
        StepUntil([&] { return Notice() == Common(120) + '\n' + Common(123); });
        EXPECT_FALSE(NetworkManager::Instance().IsConnect());
        SavePicture("sign_in/given_up");
        ExpectQuitAfter("PopupOneButton/confirm");
    }

    bool wasConnectedInBackground = false;
};

TEST_F(ConnectionLife, ADroppedConnectionReturnsWithTheOneTimePassword) {
    AllowError("Error SocketState");
    Launch();
    ClearRequests();
    // Refusing must start before the drop, or the first attempt could succeed and the popup would
    // be gone before it is read.
    AcceptConnections(false);
    DropConnection();
    Step(0.4);
    EXPECT_EQ(Notice(), Common(120) + '\n' + Common(121));
    EXPECT_EQ(TextOf("PopupOneButton/confirm"), Common(122) + "(1)");
    SavePicture("sign_in/reconnecting");

    // Neither Back nor a tap beside the popup may dismiss it, and its button stays disabled while
    // attempts go on.
    PressBack();
    TapAt({20, 20});
    Step(5);
    ASSERT_TRUE(Find("PopupOneButton"));
    EXPECT_FALSE(Find("PopupOneButton/confirm")->isEnabled());

    AcceptConnections(true);
    WaitUntilGone("PopupOneButton");
    // There is no C_LOGIN here: the client authenticates again with what it already holds.
    EXPECT_THAT(Chain(), ElementsAre("C_AUTH", "C_GET_USER_INFO"));
    EXPECT_FALSE(Application::Instance().IsQuitting());
}

TEST_F(ConnectionLife, AConnectionThatNeverReturnsIsGivenUp) {
    AllowError("Error SocketState");
    Launch();
    AcceptConnections(false);
    DropConnection();
    ExpectToGiveUp();
    // That is one more than the ten attempts the button counts.
    EXPECT_EQ(CountLogged("Error SocketState"), 11);
}

// No connection has existed yet here, but the attempts and the final popup are the same as after a
// drop.
TEST_F(ConnectionLife, AServerThatIsAwayFromTheStartIsGivenUpToo) {
    AllowError("Error SocketState");
    StoreToken();
    AcceptConnections(false);
    ShowTitle();
    ExpectToGiveUp();
}

TEST_F(ConnectionLife, AServerThatHangsUpLeavesAWayOut) {
    Launch();
    Control({{"cmd", "close"}});
    EXPECT_EQ(Notice(), Common(120) + '\n' + Common(123));
    ExpectQuitAfter("PopupOneButton/confirm");
}

TEST_F(ConnectionLife, TheTimeInTheBackgroundDecidesHowToComeBack) {
    Launch();
    // After a minute the connection is gone, but C_AUTH is still enough to return. After the three
    // hours below, the chain starts again from C_LOGIN.
    SpendInBackground(60);
    EXPECT_FALSE(wasConnectedInBackground);
    EXPECT_THAT(Chain(), ElementsAre("C_AUTH", "C_GET_USER_INFO"));

    SpendInBackground(3 * 3600);
    EXPECT_THAT(Chain(), ElementsAre("C_LOGIN", "C_AUTH", "C_GET_USER_INFO"));
    EXPECT_FALSE(Preferences::Instance().HasKey("AppPauseTime"));

    SpendInBackground(1);
    EXPECT_FALSE(Find("PopupLoading"));
    EXPECT_FALSE(Find("PopupOneButton"));
}

TEST_F(ConnectionLife, AnAdvertOrAPermissionDialogLeavesTheConnectionAlone) {
    Launch();
    // Each round sets one flag through its pointer. The flag keeps the connection open during the
    // stay and is down again afterwards, so it covers a single stay.
    for (bool* flag : {&AdsManager::Instance().IsShowAd, &DataPool::GameSettingInfo::Instance().IsCheckingPermission}) {
        *flag = true;
        SpendInBackground(5);
        EXPECT_TRUE(wasConnectedInBackground);
        EXPECT_THAT(Chain(), ElementsAre());
        EXPECT_FALSE(*flag);
    }
}

TEST_F(ConnectionLife, TheKeepAliveFetchesOnlyWhatIsNew) {
    Launch();
    // The keep-alive goes out after 60 seconds: nothing at 59, one request by 61.
    Step(59);
    EXPECT_THAT(Requests(CTOS::C_LIVE_WITH_ALARM), ElementsAre());
    Step(2);
    EXPECT_TRUE(LastRequest(CTOS::C_LIVE_WITH_ALARM).at("tidList").is_null());

    for (const int count : {0, 99}) {
        ClearRequests();
        // The reply's counts decide what is fetched. With 0 none of the three lists is requested,
        // with 99 each is requested exactly once. The step of 60 seconds spans one keep-alive.
        AnswerNext(CTOS::C_LIVE_WITH_ALARM, {{"alarm", {{"askCnt", count}, {"giftCnt", count}, {"msgCnt", count}}},
                                             {"lobbyTime", "2026-01-07T12:02:00.000Z"}});
        Step(60);
        for (const CTOS request : {CTOS::C_RECV_FRIEND_ASK_LIST, CTOS::C_GIFT_LIST, CTOS::C_MSG_GET_LIST}) {
            EXPECT_EQ(Requests(request).size(), count > 0 ? 1 : 0) << EnumName(request).toStdString();
        }
    }
}

TEST_F(ConnectionLife, PushesChangeWhatThePlayerOwns) {
    Launch();
    const auto& items = DataPool::MyItemInfo::Instance();
    EXPECT_EQ(items.TicketFreeWheel, 1);
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", 5}, {"ruby", 6}, {"chip", 7}, {"properties", {{"112", 8}}}});
    EXPECT_EQ(MyInfo::Instance().Gold(), 5);
    EXPECT_EQ(MyInfo::Instance().Ruby(), 6);
    EXPECT_EQ(items.TicketFreeWheel, 8);
}

TEST_F(ConnectionLife, AKickReplacesEveryPopupWithItsOwnAndQuits) {
    // A duplicated login shows the client's own text and ignores the message. The others,
    // including the bare value 9, show the server's message literally, tags and all.
    const std::pair<DESTORY_TYPE, QString> cases[] = {{DESTORY_TYPE::duplicated, Common(39)},
                                                      {DESTORY_TYPE::hack_user, "<b>Out</b>"},
                                                      {DESTORY_TYPE::system_ban, "<b>Out</b>"},
                                                      {DESTORY_TYPE{9}, "<b>Out</b>"}};
    for (const auto& [type, text] : cases) {
        Restart();
        Launch();
        CommonUtil::ShowPopupOneButton("Something else");
        Kick(type, "<b>Out</b>");
        // This is longer than the 60 seconds between keep-alives, so finding none in the log shows
        // that they stopped with the kick.
        Step(65);
        EXPECT_EQ(Notice(), text);
        EXPECT_EQ(FindAll("PopupOneButton").size(), 1);
        EXPECT_FALSE(NetworkManager::Instance().IsConnect());
        EXPECT_EQ(CountLogged("C_LIVE_WITH_ALARM"), 0);
        ExpectQuitAfter("PopupOneButton/confirm");
    }
}

TEST_F(ConnectionLife, AMaintenanceKickGivesTheHours) {
    Launch();
    // The message is itself JSON here. Its start equals kStartTime and its end lies one hour
    // later, and the popup shows both in local time.
    Kick(DESTORY_TYPE::server_maintenance, R"({"start":"2026-01-07T12:00:00.000Z","end":"2026-01-07T13:00:00.000Z"})");
    Step(1);
    EXPECT_EQ(TextOf("PopupMaintenance/message"), Common(40) + "\n\n" + Common(41) + '\n' + Common(161) + "\n\n" +
                                                      Farewell::LocalMinute(kStartTime) + "\n~\n" +
                                                      Farewell::LocalMinute(kStartTime + std::chrono::hours(1)));
    SavePicture("sign_in/maintenance_kick");
    ExpectQuitAfter("PopupMaintenance/close");
}

// Unlike the other kicks, this one returns to the title and removes the stored token, and the
// program keeps running.
TEST_F(ConnectionLife, ABanLogsOut) {
    Launch();
    Kick(DESTORY_TYPE::admin_ban);
    EXPECT_EQ(Notice(), Common(42));
    Tap("PopupOneButton/confirm");
    StepUntil([] { return Scene() == "Title"; });
    EXPECT_FALSE(StoredSecrets().secrets.contains(kTokenKey));
    EXPECT_FALSE(Application::Instance().IsQuitting());
}

}  // namespace
}  // namespace Corvane
