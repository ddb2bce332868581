/*
 * Follows registration through paying, cancelling, refusal and the call to the table. Each journey
 * starts a tournament with Begin, at a delay that leaves time for its steps, and compares gold,
 * button texts and requests before and after. RefuseNext sets up an error for a coming request, so
 * it stands before the tap that sends it.
 */
#include "screens/holdem/felt/table.h"
#include "tournament_test.h"

namespace Corvane {
namespace {

using Registration = TournamentTest;
using NetError::CODE;

TEST_F(Registration, MoneyIsPaidAndComesBackOnCancelling) {
    Begin({{"startInMs", 100 * kSecond}, {"rebuyCnt", 2}, {"addonCnt", 1}, {"mtt_show_id", "turbo"}});
    const int64_t before = Gold();
    Tap(Format("mtt{0}", mttID));
    Picture("details");
    EXPECT_EQ(Text("totalPlayer"), "17 players");

    Tap("register");
    Picture("register");
    EXPECT_EQ(Text("price"), "Buy-in $11");
    // This tournament names no ticket, so gold is the one way to pay.
    EXPECT_FALSE(Find("PopupTournamentReg/ticket")->isEnabled());
    Tap("PopupTournamentReg/confirm");
    EXPECT_THAT(Dismiss(), HasSubstr("You are registered"));
    EXPECT_EQ(Gold(), before - Dollars(11));
    EXPECT_EQ(Text("totalPlayer"), "18 players");

    Tap("playerTab");
    Picture("registered_players");
    // The dash stands for a place, which nobody has before the start.
    EXPECT_EQ(Text("pinnedBelow"), "- Ada 5,000");
    EXPECT_FALSE(Find("tableTab")->isEnabled());

    EXPECT_EQ(Text("register"), "Unregister");
    Tap("register");
    Picture("unregister");
    Tap("PopupTournamentReg/confirm");
    EXPECT_THAT(Dismiss(), HasSubstr("was canceled"));
    // Gives the refund time to arrive after the message.
    Step(1);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(Text("register"), "Register");
    EXPECT_FALSE(Find("pinnedBelow"));
}

TEST_F(Registration, ATicketPaysAndThePlayerIsCalledInAtTheStart) {
    Begin({{"startInMs", 80 * kSecond}, {"in_ticket_item_id", kDailyTicket}});
    const int64_t before = Gold();
    OpenDetail();
    Tap("register");
    Tap("PopupTournamentReg/ticket");
    Picture("register_ticket");
    EXPECT_EQ(Text("PopupTournamentReg/ticket"), "Ticket (2)");
    EXPECT_EQ(Text("price"), "Ticket Daily $11 Ticket");
    Tap("PopupTournamentReg/confirm");
    Dismiss();
    // The ticket's id goes with the request, and the gold stays as it was.
    EXPECT_NE(LastRequest(CTOS::C_TOURNAMENT_REG).at("ticket_id"), 0);
    EXPECT_EQ(Gold(), before);

    // Nothing is tapped here: the player is brought to the table about a minute before the start.
    WaitForMyTable();
    EXPECT_FALSE(Find("PopupTournament"));
    EXPECT_EQ(Text("startCount"), "Starts in 60");
    EXPECT_EQ(Text("rankButton"), "1 / 18");
    Picture("start_count");

    Tap("rankButton");
    EXPECT_TRUE(WaitFor("progress"));
    EXPECT_EQ(Text("register"), "OK");
    // The details close by themselves with five seconds left, so that the final count can be seen.
    WaitUntilGone("PopupTournament", 60);
    EXPECT_EQ(Text("startCount/count"), "5");
    Step(5);
    Picture("start");
    WaitUntilGone("startCount", 3);
    WaitForTurn();
}

TEST_F(Registration, ARefusedRegistrationLeavesThePlayerFreeToTryAgain) {
    Begin({{"startInMs", 10 * kMinute}});
    // Covers one request, so the second attempt goes through.
    RefuseNext(CTOS::C_TOURNAMENT_REG, CODE::NOT_ENOUGH_PROPERTY);
    Register();
    EXPECT_THAT(Dismiss(), HasSubstr("does not cover"));
    Register();
    EXPECT_THAT(Dismiss(), HasSubstr("You are registered"));
}

TEST_F(Registration, ARefusedEntryIsNotRepeatedByItself) {
    Begin({{"startInMs", -kMinute}});
    // The tournament has begun, so registering leads straight to an entry. Two entries are
    // refused, and the last tap is the one that succeeds.
    RefuseNext(CTOS::C_TOURNAMENT_ENTER, CODE::TMT_LIMIT, 2);
    Register();
    Step(4);
    EXPECT_EQ(Text("register"), "Enter");

    RefuseNext(CTOS::C_TOURNAMENT_USER_HIST, CODE::TMT_LIMIT);
    Tap("register");
    Step(1);
    EXPECT_FALSE(Find("PopupLoading"));

    Tap("register");
    Step(1);
    Push(STOC::S_TOURNAMENT_USER_HIST, {{"list", Json::array()}});
    // One entry came from registering and one from the second tap. The tap whose history was
    // refused sent none, and neither did the history pushed without being asked for.
    EXPECT_EQ(Requests(CTOS::C_TOURNAMENT_ENTER).size(), 2u);

    Tap("register");
    WaitForMyTable();
}

TEST_F(Registration, ACancelledTournamentClosesItsDetails) {
    Begin({{"startInMs", 10 * kMinute}});
    // Read before registering, so that equality at the end means the whole buy-in came back.
    const int64_t before = Gold();
    Register();
    Dismiss();
    Command("cancel");
    EXPECT_THAT(Dismiss(), HasSubstr("was canceled"));
    EXPECT_EQ(Gold(), before);

    Push(STOC::S_NOTI_TMT_LIST_RESET, Json::object());
    WaitUntilGone("PopupTournament");
    EXPECT_FALSE(Find("PopupLoading"));
}

TEST_F(Registration, ATournamentCancelledAtTheTableLeadsBackToTheLobby) {
    Begin({{"startInMs", 50 * kSecond}});
    TakeSeat();
    Command("cancel");
    EXPECT_THAT(Dismiss(), HasSubstr("was canceled"));
    WaitForLobby();
    EXPECT_FALSE(Find("PopupLoading"));
    EXPECT_FALSE(DataPool::ChannelInfo::Instance().IsRegistered(mttID));
}

TEST_F(Registration, ATournamentWithoutASortTypeOrARecordGetsTheFirstCloth) {
    Begin({{"startInMs", 50 * kSecond}, {"sort_type", 0}});
    TakeSeat();
    // A reference to the live table, so each check sees the colour set by the latest event.
    const Holdem::Table& table = *Holdem::Table::Instance();
    EXPECT_EQ(table.colorIndex(), 0);

    DataPool::ChannelInfo::Instance().GetMTTInfo(mttID)->SortType = 5;
    // The colour is worked out when this event is raised, so the sort type has to be changed
    // first.
    Model().OnSetTableInfoCompleted.Raise();
    EXPECT_EQ(table.colorIndex(), 2);

    // No tournament is known by this id, so the table falls back to the first cloth and shows no
    // mark.
    Model().MTT_ID = mttID + 1000;
    Model().OnSetTableInfoCompleted.Raise();
    EXPECT_EQ(table.colorIndex(), 0);
    EXPECT_TRUE(table.mark().isEmpty());
}

}  // namespace
}  // namespace Corvane
