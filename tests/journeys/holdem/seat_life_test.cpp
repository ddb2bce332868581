#include "foundation/popups.h"
#include "journeys/holdem/scene_test.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/lobby.h"
#include "screens/table/chat/chat_black_list.h"
#include "screens/table/object_pool.h"

namespace Corvane {
namespace {

class SeatLife : public HoldemSceneTest {
protected:
    void Chat(const QString& sender, int type, int id, const QString& toUser = {}) {
        PushTableEvent(GTOC::CHAT, {{"tid", Model().TID},
                                    {"sender", sender},
                                    {"sender_userkey", "key of " + sender},
                                    {"toUser", toUser},
                                    {"chatType", type},
                                    {"content", Format(R"({{"id":{0}}})", id)}});
        Step(0.4);
    }
    static size_t ItemsInFlight() { return ObjectPool::Instance()->HandedOut(PoolType::ChatAction).size(); }
};

TEST_F(SeatLife, EveryWayOutOfTheBuyInSendsOneRequest) {
    const QString tid = LayTable({{"players", {Caller("Bo"), Caller("Cy")}}});
    Launch();
    Join(tid);
    const std::pair<const char*, Action> ways[] = {{"cancel", [&] { Tap("PopupInGameBuyin/cancel"); }},
                                                   {"back", [&] { PressBack(); }},
                                                   {"time-out", [&] { Step(15); }}};
    for (const auto& [name, giveUp] : ways) {
        Tap("sitDown4");
        WaitFor("PopupInGameBuyin");
        Step(0.3);
        ClearRequests();
        giveUp();
        WaitUntilGone("PopupInGameBuyin", 1);
        ASSERT_EQ(CountOf(CTOS::C_RESERVE_SEAT), 1) << name;
        EXPECT_EQ(LastRequest(CTOS::C_RESERVE_SEAT)["bOn"], false);
    }

    Tap("sitDown4");
    Tap("PopupInGameBuyin/min");
    ClearRequests();
    Tap("PopupInGameBuyin/confirm");
    Application::Instance().OnQuit.Raise();
    Step(1);
    EXPECT_EQ(CountOf(CTOS::C_RESERVE_SEAT), 0);
    EXPECT_EQ(SeatOf(tid)["chips"], Dollars(40));
}

TEST_F(SeatLife, LeavingInTheMiddleOfAHandAsksFirst) {
    const QString tid = SitAt(Three());
    Deal(tid, Aces());
    WaitForTurn();
    ChooseFromMenu("leave");
    Tap("PopupTwoButton/left");
    Step(0.5);
    EXPECT_EQ(CountOf(CTOS::C_LEAVE_TABLE), 0);
    ChooseFromMenu("leave");
    Tap("PopupTwoButton/right");
    WaitForLobby();
    EXPECT_EQ(LastRequest(CTOS::C_LEAVE_TABLE)["tid"], Json(tid));
}

TEST_F(SeatLife, ChatShowsAtTheSeatsAndSurvivesStrangeMessages) {
    SitAt(Three());
    Tap("chat");
    Picture("chat");
    Tap("PopupInGameChat/chat302");
    Step(0.5);
    EXPECT_FALSE(Find("PopupInGameChat"));
    EXPECT_EQ(TextOf("myPlace/macro"), "Nice hand!");
    Chat("Bo", 2, 204);
    Chat("Cy", 1, 102, "Ada");
    EXPECT_TRUE(Find("emote"));
    EXPECT_TRUE(Find("thrownItem"));
    Picture("chat_at_seats");
    Step(0.5);
    EXPECT_TRUE(Find("splash"));
    Picture("chat_splash");
    Step(3);
    EXPECT_FALSE(Find("macro") || Find("emote") || ItemsInFlight());

    DataPool::ChatBlackList::Instance().Add("key of Cy");
    Chat("Cy", 3, 301);
    Chat("Bo", 3, 342);
    Chat("Bo", 1, 111, "Ada");
    Chat("Bo", 1, 100, "Ada");
    Chat("Bo", 1, 101, "Gone");
    Chat("Gone", 1, 101, "Bo");
    EXPECT_FALSE(Find("macro") || ItemsInFlight());
}

}  // namespace
}  // namespace Corvane
