/*
 * Follows the login chain from a stored token to the lobby and checks how it ends when the server
 * refuses a step, blocks or deletes the account, or ends the session. Tests script the server's
 * answer before ShowTitle or Launch sets the chain going, then compare the popup, the requests
 * sent and the stored token. The last test fills the data singletons for one account and checks
 * that a logout empties them before another account signs in.
 */
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/player/my_item_info.h"
#include "flow/session/membership_manager.h"
#include "flow/social/friend_manager.h"
#include "foundation/popups.h"
#include "journeys/sign_in/sign_in_test.h"
#include "protocol/messages/account.h"
#include "protocol/messages/user.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

using LoginChain = SignInTest;

TEST_F(LoginChain, ARefusalAtAnyStepSaysWhyAndQuits) {
    // The flag tells whether the connection survives the refusal, which holds for C_AUTH alone.
    // NEED_DESTORY gets a text of its own at either step, while the other codes are named below
    // the general failure text.
    const std::tuple<CTOS, CODE, bool> cases[] = {
        {CTOS::C_LOGIN, CODE::INVALID_AUTH, false}, {CTOS::C_CREATE_ACCOUNT, CODE::FAIL_CREATE_ACCOUNT, false},
        {CTOS::C_LOGIN, CODE::NEED_DESTORY, false}, {CTOS::C_GET_USER_INFO, CODE::DB_BUILD_USER, false},
        {CTOS::C_AUTH, CODE::INVALID_OTP, true},    {CTOS::C_AUTH, CODE::NEED_DESTORY, true}};
    AllowError("NOT_EXIST_ACCOUNT");
    for (const auto& [request, code, staysConnected] : cases) {
        SCOPED_TRACE(EnumName(request).toStdString());
        Restart();
        StoreToken();
        RefuseNext(request, code);
        ShowTitle();
        EXPECT_EQ(Notice(),
                  code == CODE::NEED_DESTORY ? Common(43) + '\n' + Common(161) : Common(29) + '\n' + EnumName(code));
        EXPECT_EQ(FindAll("PopupOneButton").size(), 1);
        EXPECT_EQ(NetworkManager::Instance().IsConnect(), staysConnected);
        ExpectQuitAfter("PopupOneButton/confirm");
    }
}

TEST_F(LoginChain, ARefusedMembershipRecordQuits) {
    StoreToken();
    Control({{"cmd", "web"}, {"path", "/api/userinfo"}, {"body", {{"result", "LOCKED"}}}});
    ShowTitle();
    EXPECT_EQ(Notice(), Common(29) + "\nLOCKED");
    ExpectQuitAfter("PopupOneButton/confirm");
}

TEST_F(LoginChain, APendingDeletionNamesItsDay) {
    AllowError("NOT_EXIST_ACCOUNT");
    StoreToken();
    AnswerNext(CTOS::C_CREATE_ACCOUNT, {{"bSelfDelete", true}, {"expireTime", "2026-02-03T23:30:00.000Z"}});
    ShowTitle();
    EXPECT_EQ(Notice(), Format(Common(298), "2026y 02mo 03d"));
    ExpectQuitAfter("PopupOneButton/confirm");
}

TEST_F(LoginChain, AnEndedSessionIsRenewedElevenTimesAtMost) {
    // Eleven refusals are just survivable: the first C_LOGIN and eleven renewals make twelve, and
    // the last C_AUTH is accepted.
    RefuseNext(CTOS::C_AUTH, CODE::SESSION_INVALID_RELOGIN, 11);
    Launch();
    EXPECT_EQ(Requests(CTOS::C_LOGIN).size(), 12);

    ClearRequests();
    // One refusal more exhausts the renewals, and the notice then names the code.
    RefuseNext(CTOS::C_AUTH, CODE::SESSION_NOT_FOUND_RELOGIN, 12);
    MembershipManager::Instance().Login();
    EXPECT_EQ(Notice(), Common(29) + "\nSESSION_NOT_FOUND_RELOGIN");
    EXPECT_EQ(Requests(CTOS::C_LOGIN).size(), 11);
}

TEST_F(LoginChain, ABlockedAccountSeesItsLastDayAndIsLoggedOut) {
    Control({{"cmd", "account"}, {"name", "Ada"}, {"blockedUntil", "2026-01-21T12:00:00.000Z"}});
    StoreToken();
    ShowTitle();
    WaitFor("PopupLimitNotice/targetDate");
    // The block ends on the 21st at noon, and the popup names the day before as the last one.
    EXPECT_EQ(TextOf("PopupLimitNotice/targetDate"), "2026y 01mo 20d");
    Tap("PopupLimitNotice/confirm");
    StepUntil([&] { return !StoredSecrets().secrets.contains(kTokenKey); });
    // The block is noticed in the answer to C_LOGIN, so no C_AUTH follows.
    EXPECT_THAT(Chain(), ElementsAre("C_LOGIN"));
}

TEST_F(LoginChain, ADeletedAccountIsLoggedOut) {
    Launch();
    ACCOUNT::DeleteAccount::Instance().Send();
    EXPECT_EQ(Notice(), Common(299));
    Tap("PopupOneButton/confirm");
    StepUntil([] { return Scene() == "Title"; });
    EXPECT_FALSE(StoredSecrets().secrets.contains(kTokenKey));
}

TEST_F(LoginChain, AfterALogoutTheNextAccountSeesNothingOfTheFirst) {
    const auto& items = DataPool::MyItemInfo::Instance();
    // Counts are read anew at each call, so the same lambda serves before and after the logout.
    // The cast gives the array's elements one common type, which its deduction requires.
    const auto belongings = [&] {
        return std::array{DataPool::GiftInfo::Instance().GiftCount(),
                          DataPool::MessageInfo::Instance().SystemMsgCount(), items.UnusedTicketCount(),
                          static_cast<int32_t>(items.ItemList.size()), FriendManager::Instance().FriendAskListCount()};
    };
    Launch("Ada");
    ReplyTo<USER::ItemList>();
    ReplyTo<USER::TicketItemList>();
    // The two replies above bring the items and tickets. A minute lets a keep-alive pass, which
    // fetches friend requests, gifts and messages.
    Step(61);
    EXPECT_THAT(belongings(), testing::Each(testing::Gt(0)));
    // One popup is shown directly and three are queued behind it. The logout has to drop the queue
    // as well, or the next one would appear over the title.
    for (const bool queued : {false, true, true, true}) CommonUtil::ShowPopup("PopupOneButton", queued);

    MembershipManager::Instance().Logout();
    Step(0.5);
    EXPECT_EQ(Scene(), "Title");
    EXPECT_FALSE(Find("PopupOneButton"));
    EXPECT_FALSE(StoredSecrets().secrets.contains(kTokenKey));
    EXPECT_THAT(belongings(), testing::Each(0));

    // Bob's lists are empty on the server, so a count above zero after his login could only be
    // left over from Ada.
    Control({{"cmd", "account"},
             {"name", "Bob"},
             {"gold", 7},
             {"empty", {"tickets", "items", "gifts", "messages", "friends", "asks"}}});
    Launch("Bob");
    EXPECT_EQ(MyInfo::Instance().Nick(), "Bob");
    EXPECT_EQ(MyInfo::Instance().Gold(), 7);
    EXPECT_THAT(belongings(), testing::Each(0));
}

}  // namespace
}  // namespace Corvane
