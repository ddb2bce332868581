/*
 * Tests the connection below the lobby, without launching the game. The fixture chains the account
 * messages through their listeners: login, account creation if there is none, authentication, then
 * user info, which counts as one sign-in. The state in me is read by the request sender, so the
 * one-time code stored after login goes with later requests. The tests then drop, refuse, starve
 * or close the connection and compare sign-ins, losses and failures with the time that passed.
 */
#include "foundation/convert.h"
#include "protocol/messages/account.h"
#include "protocol/messages/common.h"
#include "protocol/messages/gift.h"
#include "protocol/network_manager.h"
#include "protocol/request_context.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

using CommonUtil::ConvertTo;
using testing::ElementsAre;
using testing::IsEmpty;

/// A member who has no account yet, and the least of a sign-in chain.
class Connection : public JourneyTest {
protected:
    void SetUp() override {
        me.token = ConvertTo<QString>(Control({{"cmd", "token"}, {"name", "Ada"}}).at("token"));
        // Returns me as it is at the time of the call, so a code received later is used without
        // setting the sender again.
        RequestContext::Instance().sender = [this] { return me; };
        AllowError("ERR : NOT_EXIST_ACCOUNT");
        AllowError("Network Recv - Error ContainsKey");

        ACCOUNT::Login::Instance().AddRecvListener(this, [this](const Json& reply) {
            // A login that fails creates the account, whose reply sends the login again. Only a
            // reply without "err" has the code to read.
            if (reply.contains("err")) return ACCOUNT::CreateAccount::Instance().Send();
            me.otp = ConvertTo<uint32_t>(reply.at("data").at("otp"));
            ACCOUNT::Auth::Instance().Send();
        });
        ACCOUNT::CreateAccount::Instance().AddRecvListener(this, [] { ACCOUNT::Login::Instance().Send(); });
        ACCOUNT::Auth::Instance().AddRecvListener(this, [] { ACCOUNT::GetUserInfo::Instance().Send(); });
        ACCOUNT::GetUserInfo::Instance().AddRecvListener(
            this, [this](const Json& reply) { signIns += reply.at("data").contains("user"); });
        // Comes last because Connect settles the traffic before it returns: the whole chain runs
        // inside it and needs its listeners in place.
        Connect();
    }

    void Connect() {
        NetworkManager::Instance().Connect(
            [this](const SocketEvent&) {
                // Runs on reconnecting too. Once a code is held, login is skipped and the chain
                // starts at authentication.
                me.otp ? ACCOUNT::Auth::Instance().Send() : ACCOUNT::Login::Instance().Send();
            },
            [this](const SocketEvent&) { losses.push_back(Clock::Now()); },
            [this](const SocketEvent& event) {
                failures.emplace_back(event.ReconnectAttempts, Clock::Now());
                // Gives up from inside the error handler at attempt 11, so exactly eleven failures
                // are recorded.
                if (event.ReconnectAttempts > 10) NetworkManager::Instance().Disconnect();
            });
        EXPECT_TRUE(NetworkManager::Instance().IsConnect());
        Settle();
    }

    Sender me;
    int signIns = 0;
    std::vector<Uptime> losses;
    std::vector<std::pair<int, Uptime>> failures;
};

TEST_F(Connection, SignsInLosesTheConnectionAndGoesOnWithoutStaleRequests) {
    EXPECT_THAT(RequestNames(), ElementsAre("C_LOGIN", "C_CREATE_ACCOUNT", "C_LOGIN", "C_AUTH", "C_GET_USER_INFO"));
    EXPECT_EQ(signIns, 1);

    ClearRequests();
    DropConnection();
    EXPECT_EQ(losses.size(), 1u);
    // Sent while the connection is down, so it has to be dropped: after reconnecting the server
    // sees only the two sign-in requests. The 1.6 seconds cover the longest first delay, 1.5
    // seconds plus slack.
    GIFT::GiftList::Instance().Send();
    Step(1.6);
    EXPECT_EQ(signIns, 2);
    EXPECT_THAT(RequestNames(), ElementsAre("C_AUTH", "C_GET_USER_INFO"));
    EXPECT_TRUE(ReplyTo<GIFT::GiftList>().contains("data"));

    EXPECT_EQ(CountLogged(me.token), 0);
    EXPECT_EQ(CountLogged(QString::number(me.otp)), 0);
}

TEST_F(Connection, BacksOffCountsItsAttemptsAndCanBeGivenUpFromTheErrorHandler) {
    AcceptConnections(false);
    DropConnection();
    StepUntil([&] { return failures.size() == 3; });
    AcceptConnections(true);
    StepUntil([&] { return signIns == 2; });

    failures.clear();
    AcceptConnections(false);
    DropConnection();
    // Eleven delays of at most about five seconds end well within 120, so any attempt after giving
    // up would be counted.
    Step(120);
    ASSERT_EQ(failures.size(), 11u);
    EXPECT_FALSE(NetworkManager::Instance().IsConnect());
    Uptime before = losses.back();
    for (int i = 0; i < 11; ++i) {
        const double nominal = std::ldexp(1, i);
        // Measures each delay from the previous failure, and the first from the loss. The nominal
        // delay doubles from one second, varies by half either way and is capped at five: attempt
        // 1 takes 0.5 to 1.5 seconds, attempt 3 takes 2 to 5, and from attempt 5 on it is 5. The
        // extra 0.05 allows for the time of the attempt itself.
        const double delay = ToSeconds(failures[i].second - std::exchange(before, failures[i].second));
        EXPECT_EQ(failures[i].first, i + 1);
        EXPECT_GE(delay, std::min(nominal * 0.5, 5.0));
        EXPECT_LE(delay, std::min(nominal * 1.5, 5.0) + 0.05);
    }
}

TEST_F(Connection, LivesOnPingsAndNoticesTheirEnd) {
    Step(3600);
    EXPECT_THAT(losses, IsEmpty());
    const Json alive = ReplyTo<COMMON::LiveWithAlarm>(std::nullopt);
    EXPECT_EQ(ConvertTo<DateTime>(alive.at("data").at("lobbyTime")), Clock::UtcNow());

    Control({{"cmd", "heartbeat"}, {"on", false}});
    // After the heartbeats stop, the connection lasts at least 44 seconds. By 47 it has been found
    // dead, replaced and signed in on again.
    Step(44);
    EXPECT_THAT(losses, IsEmpty());
    Step(3);
    EXPECT_EQ(losses.size(), 1u);
    EXPECT_EQ(signIns, 2);
}

TEST_F(Connection, AnEndOnPurposeIsReportedAtOnceAndIsFinal) {
    NetworkManager::Instance().Disconnect();
    // No Step comes between, so the loss has to be reported from within Disconnect. The 30 seconds
    // below are far beyond the longest delay between attempts and show that none is made.
    EXPECT_EQ(losses.size(), 1u);
    EXPECT_EQ(Control({{"cmd", "account"}, {"name", "Ada"}}).at("online"), false);
    Step(30);
    EXPECT_EQ(signIns, 1);

    Connect();
    EXPECT_EQ(signIns, 2);
    // A close by the server is final as well, unlike the dropped connection in the earlier tests,
    // which is restored.
    Control({{"cmd", "close"}});
    Step(30);
    EXPECT_EQ(losses.size(), 2u);
    EXPECT_EQ(signIns, 2);
}

TEST_F(Connection, AListenerMayHangUpWithMorePacketsOnTheirWay) {
    int replies = 0;
    GIFT::GiftList::Instance().AddRecvListener(this, [&] {
        ++replies;
        NetworkManager::Instance().Disconnect();
    });
    // All five go out before the clock moves, so replies are still due when the first one makes
    // the listener disconnect. They must not reach it any more.
    for (int i = 0; i < 5; ++i) GIFT::GiftList::Instance().Send();
    Step(1);
    EXPECT_EQ(replies, 1);
}

TEST_F(Connection, ABadFrameIsLoggedAndTheNextOneIsHandled) {
    QStringList notices;
    COMMON::BroadcastNotice::Instance().AddRecvListener(
        this, [&](const Json& reply) { notices.append(ConvertTo<QString>(reply.at("data").at("msg"))); });
    const std::pair<QString, QString> cases[] = {
        {"", "unreadable frame"},
        {R"(42["packet",{"otp":"hunter2")", "unreadable frame"},
        {"42[\"packet\"," + QString(100'000, '[') + QString(100'001, ']'), "unreadable frame"},
        {"42[7]", "unreadable frame"},
        {R"(42["packet"])", "without \"stoc\""},
        {R"(42["packet",{"data":{}}])", "without \"stoc\""},
        {R"(42["packet",{"stoc":718,"data":{}}])", "'msg' not found"},
    };
    for (const auto& [frame, complaint] : cases) {
        AllowError(complaint);
        // Several cases share a complaint, so each is checked as one more than before. The good
        // message pushed after each bad frame shows that the connection still works.
        const int before = CountLogged(complaint);
        Control({{"cmd", "raw"}, {"frame", frame}});
        Push(STOC::S_BROADCAST_NOTICE, {{"msg", "next"}});
        EXPECT_EQ(CountLogged(complaint), before + 1) << frame.left(40).toStdString();
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre("next"));
    }
    EXPECT_EQ(CountLogged("hunter2"), 0);
    EXPECT_THAT(losses, IsEmpty());
}

TEST_F(JourneyTest, ConnectionsAreIndependentAndTheSandboxOutlivesARestart) {
    std::vector<std::unique_ptr<SocketClient>> sockets;
    // Sized before the loop, because each listener keeps a reference to its own element and
    // growing the vector would leave it dangling.
    std::vector<int> replies(8);
    for (int& count : replies) {
        auto* socket = sockets.emplace_back(std::make_unique<SocketClient>(NetworkManager::SocketAddress())).get();
        const Json login = NetworkManager::Envelope(CTOS::C_LOGIN, {{"uuid", "nobody"}, {"passtoken", ""}});
        socket->OnConnect.Add(this, [socket, login] { socket->Emit("packet", login); });
        socket->OnEvent.Add(this, [&count] { ++count; });
    }
    Settle();
    // The dropped socket reconnects, its OnConnect handler sends the login again, and it ends with
    // two replies. The one at index 5 is destroyed after its first reply and stays at one.
    Control({{"cmd", "drop"}, {"socket", sockets[2]->Id()}});
    sockets[5].reset();
    Step(2);
    EXPECT_THAT(replies, ElementsAre(1, 1, 2, 1, 1, 1, 1, 1));
    sockets.clear();

    const Json first = SignInByMessages();
    Restart();
    EXPECT_EQ(Control({{"cmd", "account"}, {"name", "Ada"}}).at("online"), false);
    // The same user comes back after the restart, so accounts are kept by the sandbox and not by
    // the client.
    EXPECT_EQ(SignInByMessages().at("user"), first.at("user"));
}

}  // namespace
}  // namespace Corvane
