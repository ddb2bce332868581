/*
 * Follows a player's time at a hold'em seat: buying in, sitting out, moving, leaving, rebuying,
 * chatting, and a sit and go from its countdown to its result. Most steps go through the real
 * screen, while the dealer is steered with control commands and single table events are pushed
 * where a test needs a situation that play would not bring about by itself. Results are checked
 * both on the screen and against the dealer's seats or the recorded requests.
 */
#include "data/server_info.h"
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
    // The sender's key is made from the name, so a test can put "key of Cy" on the black list and
    // know that it matches. The content is JSON inside a string: the doubled braces come out
    // single, so id 204 gives {"id":204}. The closing step means that 0.4 has already passed when
    // this returns.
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
    // Looks the seat up by name, so it works only while that player is seated. A test that
    // replaces the player has to keep the result from before.
    static QString ViewOf(const QString& name) { return Format("seat{0}", ToNumber(Model().GetSeatNum(name))); }
    /// That player takes extra time early in the turn; returns when the gauge has run full, a second before the clock
    /// is due to take over.
    void TakeAShotClock(const QString& name) {
        PushTableEvent(GTOC::TMT_SHOTCLOCK_USE,
                       {{"tid", Model().TID},
                        {"name", name},
                        {"sec", 30'000},
                        {"shotClockStartTime",
                         ToUtc(DataPool::ServerInfo::Instance().ServerTimeNow()).toString(Qt::ISODateWithMs)}});
        StepFrame();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_EQ(Model().CurrentShotClockState, ShotClockState::Ready);
        QQuickItem* gauge = WaitFor(ViewOf(name) + "/turnGauge");
        StepUntil([&] { return gauge->property("fill").toDouble() >= 1; }, 15, "a full gauge");
    }
};

TEST_F(SeatLife, EveryWayOutOfTheBuyInSendsOneRequest) {
    const QString tid = LayTable({{"players", {Caller("Bo"), Caller("Cy")}}});
    Launch();
    Join(tid);
    // The three ways out must end alike. The time-out does nothing but let 15 seconds pass, so
    // there the popup has to close by itself.
    const std::pair<const char*, Action> ways[] = {{"cancel", [&] { Tap("PopupInGameBuyin/cancel"); }},
                                                   {"back", [&] { PressBack(); }},
                                                   {"time-out", [&] { Step(15); }}};
    for (const auto& [name, giveUp] : ways) {
        Tap("sitDown4");
        WaitFor("PopupInGameBuyin");
        Step(0.3);
        // Cleared once the popup is up, so that the count covers only what giving up sends. Two
        // requests would mean that the button and the closing popup each released the seat.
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
    // Quitting straight after confirming must not release the seat that has just been bought: no
    // reservation request may follow, and the minimum of $40 has to be on the dealer's seat.
    Application::Instance().OnQuit.Raise();
    Step(1);
    EXPECT_EQ(CountOf(CTOS::C_RESERVE_SEAT), 0);
    EXPECT_EQ(SeatOf(tid)["chips"], Dollars(40));
}

TEST_F(SeatLife, SitOutReturnMoveAndLeave) {
    const QString tid = SitAt(Three());
    Deal(tid, Aces());
    WaitForTurn();
    PressBack();
    Tap("PopupInGameMenu/away");
    EXPECT_EQ(TextOf("PopupInGameMenu/away"), "I'm back");
    EXPECT_FALSE(Find("PopupInGameMenu/move")->isEnabled());
    EXPECT_FALSE(Find("PopupInGameMenu/sound"));
    Picture("menu");
    Tap("PopupInGameMenu/last");
    // The sit-out is booked in the middle of a hand, so it takes effect only after the hand has
    // been called down.
    EXPECT_EQ(CountOf(CTOS::C_RESOVE_EMPTY_GAME), 0);
    CallDown();
    WaitFor("imBack");
    Picture("away");
    EXPECT_EQ(SeatOf(tid)["away"], true);

    Tap("imBack");
    WaitUntilGone("imBack");
    // The choice is not there on every return, so it is tapped only if it shows.
    if (Find("waitBigBlind")) Tap("waitBigBlind");
    Deal(tid, Aces());
    Act("fold");
    Step(2);
    EXPECT_EQ(SeatOf(tid)["away"], false) << "the sit-out was booked for one hand only";

    ChooseFromMenu("move");
    // The new id alone is not enough; the table's data must be complete as well before the buttons
    // are compared.
    StepUntil([&] { return Model().SetTableInfoCompleted && Model().TID != tid; });
    Step(1);
    EXPECT_EQ(Find("table0")->property("tid"), Model().TID);
    // The new table has taken over the first button. An id here would mean that it was opened
    // beside the old one.
    EXPECT_EQ(Find("table1")->property("tid"), "");
    EXPECT_FALSE(Find("PopupInGameMenu"));

    ChooseFromMenu("leave");
    WaitForLobby();
    EXPECT_EQ(LastRequest(CTOS::C_LEAVE_CHANNEL)["cid"], Json(QString::number(kRingChannel)));
}

TEST_F(SeatLife, ASitOutBookedInMidHandShowsBesideTheFold) {
    const QString tid = SitAt(Three());
    Deal(tid, Aces());
    WaitForTurn();
    ChooseFromMenu("away");
    Tap("PopupInGameMenu/last");
    Act("fold");
    // The dealer's seat is asked first, and the short step after it gives the client time to show
    // the change. The state has its own label, so it must not replace the fold.
    StepUntil([&] { return SeatOf(tid)["away"] == true; }, 10, "the sit-out");
    Step(0.2);
    EXPECT_EQ(TextOf("myPlace/action"), "Fold");
    EXPECT_EQ(TextOf("myPlace/state"), "Away");
    Picture("away_and_folded");
}

TEST_F(SeatLife, LeavingInTheMiddleOfAHandAsksFirst) {
    const QString tid = SitAt(Three());
    Deal(tid, Aces());
    WaitForTurn();
    ChooseFromMenu("leave");
    // The left button turns the question down, so nothing may be sent. Only the second round, with
    // the right button, leaves the table.
    Tap("PopupTwoButton/left");
    Step(0.5);
    EXPECT_EQ(CountOf(CTOS::C_LEAVE_TABLE), 0);
    ChooseFromMenu("leave");
    Tap("PopupTwoButton/right");
    WaitForLobby();
    EXPECT_EQ(LastRequest(CTOS::C_LEAVE_TABLE)["tid"], Json(tid));
}

TEST_F(SeatLife, ABustedPlayerRebuysAutomatically) {
    const QString tid = SitAt({{"players", {Me(), Caller("Bo", {}, Dollars(300))}}});
    SetSetting(GameSettingType::AutoRebuy, "70");
    // Bo's aces become three of a kind on this board while Ada's seven and deuce pair nothing, so
    // going all in costs her the whole stack.
    Deal(tid, {{"hands", {{"Ada", Json::array({"7C", "2H"})}, {"Bo", Json::array({"AS", "AH"})}}},
               {"board", {"AD", "TS", "8H", "4C", "KS"}}});
    RaiseToMax();
    WaitForRequest(CTOS::C_REBUYIN);
    EXPECT_EQ(TextOf("table0"), "Lose");
    Step(10);
    EXPECT_GT(SeatOf(tid)["chips"], 0);
    ExpectMyStackIsTheDealers(tid);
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
    // The throw was pushed 1.3 earlier: 0.4 inside Chat, 0.4 for the picture and 0.5 here. By then
    // it has landed and turned into a splash.
    EXPECT_TRUE(Find("splash"));
    Picture("chat_splash");
    Step(3);
    // Besides the items on the screen, the pool is checked, since an item that is never handed
    // back would not be visible.
    EXPECT_FALSE(Find("macro") || Find("emote") || ItemsInFlight());

    // From here on nothing may show: a sender on the black list, the ids 342, 111 and 100, a
    // target who is not at the table and a sender who is not there either.
    DataPool::ChatBlackList::Instance().Add("key of Cy");
    Chat("Cy", 3, 301);
    Chat("Bo", 3, 342);
    Chat("Bo", 1, 111, "Ada");
    Chat("Bo", 1, 100, "Ada");
    Chat("Bo", 1, 101, "Gone");
    Chat("Gone", 1, 101, "Bo");
    EXPECT_FALSE(Find("macro") || ItemsInFlight());
}

TEST_F(SeatLife, AFriendTableShowsItsPasswordAndTheProfitAlsoAfterARestart) {
    Launch();
    FRIEND::GameJoin::Instance().Send("12345", false);
    WaitFor("password");
    StepFrame();
    const QString tid = Model().TID;
    EXPECT_EQ(TextOf("password") + ' ' + TextOf("profit"), "12345 0");
    EXPECT_FALSE(Find("record") || Find("observers"));
    // Taken before the restart, as the profit shown afterwards must still count from this first
    // buy-in and not from the stack found on coming back.
    const auto buyIn = SeatOf(tid)["chips"].get<int64_t>();

    Restart();
    Launch();
    WaitForTable(tid);
    CallDown();
    Control({{"cmd", "poker.hold"}, {"tid", tid}});
    Step(2);
    Picture("friend_table");
    const int64_t profit = SeatOf(tid)["chips"].get<int64_t>() - buyIn;
    EXPECT_EQ(TextOf("profit"), CommonUtil::ConvertChipToString(profit, false, true, true));
}

TEST_F(SeatLife, ASeatTakenOverShowsOnlyTheNewcomersFlag) {
    const QString tid = SitAt(Three());
    // Bo's info is kept because his key, avatar and seat are still read after he has been removed.
    // The view's name is worked out now for the same reason.
    const PlayerInfoPtr bo = Model().GetPlayerInfo(Model().GetSeatNum("Bo"));
    const QString view = ViewOf("Bo");
    const auto flag = [&] {
        // A missing flag item and an empty text both count as no flag.
        const QQuickItem* shown = Find(view + "/flag");
        return shown ? shown->property("text").toString() : QString();
    };
    const QQuickItem* reused = Find(view);
    EXPECT_NE(flag(), "");

    // One after another at Bo's seat, in the same view. A code without a flag shows none.
    const std::pair<QString, QString> comers[] = {{"zz", ""}, {"kr", "🇰🇷"}, {"", ""}, {"jp", "🇯🇵"}, {"gbr", ""}};
    const int seat = ToNumber(bo->SeatNum);
    QString sitting = bo->Name;
    int guests = 0;
    for (const auto& [code, shown] : comers) {
        const QString name = Format("Guest {0}", ++guests);
        PushTableEvent(GTOC::REMOVE_PLAYER, {{"tid", tid}, {"seatNum", seat}, {"name", sitting}});
        PushTableEvent(GTOC::ADD_PLAYER, {{"tid", tid},
                                          {"seatNum", seat},
                                          {"id", bo->UserKey},
                                          {"avata", ToNumber(bo->AvatarID)},
                                          {"name", name},
                                          {"chip", Dollars(40)},
                                          {"countryCode", code}});
        Step(0.5);
        // The same item must serve each guest; a fresh one would pass the flag check without
        // proving that the old flag was cleared.
        EXPECT_EQ(Find(view), reused);
        EXPECT_EQ(TextOf(view + "/name"), name);
        EXPECT_EQ(flag(), shown) << code.toStdString();
        sitting = name;
    }
}

TEST_F(SeatLife, TheShotClockTakesOverOnlyFromATurnThatIsStillOn) {
    // Ada is the big blind, and her check ends the betting; the flop is a while in coming.
    Json table = Three({"wait"});
    // Keeps the flop back for 3 seconds, longer than the 1.2 stepped after Ada's check, so that no
    // new turn can be what stops the clock.
    table["roundEndMs"] = 3000;
    const QString tid = SitAt(table);
    Deal(tid, Aces(2));

    StepUntil([] { return Model().CurrentTurn() == Model().GetSeatNum("Bo"); });
    TakeAShotClock("Bo");
    // Pushed by hand within the last second, so the turn has left Bo when his clock falls due.
    PushTableEvent(GTOC::TURN_START, {{"tid", tid}, {"name", "Cy"}});
    Step(1.2);
    EXPECT_FALSE(Find(ViewOf("Bo") + "/shotClock")) << "the turn has moved on";

    WaitForTurn();
    TakeAShotClock("Ada");
    Act("call");
    Step(1.2);
    EXPECT_FALSE(Find(ViewOf("Ada") + "/shotClock")) << "Ada has acted";
}

// The parameter says whether Ada is to win.
class SitAndGo : public SeatLife, public testing::WithParamInterface<bool> {};

TEST_P(SitAndGo, CountsDownToItsStartAndEndsInItsResult) {
    const bool wins = GetParam();
    Launch();
    LOBBY::JoinChannel::Instance().Send(10301);
    WaitFor("readyBanner");
    Picture("sit_go_waiting");
    EXPECT_TRUE(TextOf("readyBanner").endsWith("/5"));
    Tap("totalPrize");
    EXPECT_EQ(TextOf("first") + ", " + TextOf("second"), "1st place $6, 2nd place $3");
    WaitUntilGone("PopupInGamePrizeInfo", 60);
    Picture("sit_go_count");

    const QString tid = Model().TID;
    // Kept in a variable because the loop runs over a part of it; a temporary would be gone before
    // the first pass.
    const Json state = TableState(tid);
    for (const Json& seat : state["seats"]) {
        Control({{"cmd", "poker.player"}, {"tid", tid}, {"name", seat["name"]}, {"then", "allin"}});
    }
    // To win, Ada's ace and king complete a royal flush in spades, which nobody can match. To
    // lose, her three and deuce add nothing to a board of K, J, 9, 7 and 5, so a single higher
    // card or a pair beats her. The other hands are not set here.
    const Json hand = wins ? Json::array({"AS", "KS"}) : Json::array({"3D", "2H"});
    const Json board = wins ? Json{"QS", "JS", "TS", "4C", "2D"} : Json{"KS", "JC", "9S", "7C", "5D"};
    Control({{"cmd", "poker.deck"}, {"tid", tid}, {"hands", {{"Ada", hand}}}, {"board", board}});

    StepUntil([] { return CommonUtil::GetVisiblePopup("PopupInGameResult") != nullptr; }, 90, "the result");
    Step(1.5);
    Picture(wins ? "sit_go_won" : "sit_go_lost");
    EXPECT_EQ(TextOf("rank") == "Place 1", wins);
    EXPECT_EQ(Find("finalHand") != nullptr, wins);
    EXPECT_EQ(Find("players") != nullptr, !wins);
    // Only the winner has to confirm the result; after a loss the lobby must come without a tap.
    // Either way exactly one leave request may have gone out.
    if (wins) Tap("PopupInGameResult/ok");
    WaitForLobby();
    EXPECT_EQ(CountOf(CTOS::C_SITGO_LEAVE_TABLE), 1);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, SitAndGo, testing::Bool());

}  // namespace
}  // namespace Corvane
