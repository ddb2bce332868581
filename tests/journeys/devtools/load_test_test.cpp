/*
 * Drives the load-test panel, whose simulated clients connect, join tables, bet and enter
 * tournaments by themselves. The tests press the panel's controls or push table events, then check
 * the requests sent, the flags of each GameTest and the panel's counters. Connecting comes first,
 * as joining and registering act on the clients it creates. Replies are refused, ignored or made
 * up beforehand to reach cases that the sandbox would not produce by itself.
 */
#include "devtools/load_test/load_test.h"

#include "devtools/load_test/local_test.h"
#include "flow/replies.h"
#include "journeys/devtools/panel_journey.h"

namespace Corvane::LOCALTEST {
namespace {

using NetError::CODE;
using NetEvent::GTOC;

class LoadTestJourney : public PanelJourney {
protected:
    void SetUp() override {
        // The server pushes things that a simulated client has no use for.
        AllowError("Network Recv - Error ContainsKey");
        OpenPanel("LocalTest");
        Choose("serverZone", "Local");
    }

    // A single client signs in with the fixed id "solo", so connecting again uses the same
    // account; several clients get random ids. The step at the end lets the replies arrive.
    // Connecting replaces the clients, as 2 followed by 3 gives three, so take references to them
    // afterwards.
    void Connect(int count) {
        Type("client", QString::number(count));
        count == 1 ? Type("uuid", "solo") : Tap("randomUUID");
        Tap("connect");
        Step(1);
    }
    const std::vector<GameTest*>& Clients() { return Panel<LocalTest>()->Clients(); }
    // Counts the clients whose given flag is true, such as IsSitTable, by using the member pointer
    // as the projection.
    int Count(bool GameTest::*flag) { return static_cast<int>(std::ranges::count(Clients(), true, flag)); }
    // Builds the whole label, so comparing it checks the four numbers at the same moment.
    static QString Counters(int connected, int registered, int entered, int dropped) {
        return Format("접속 : {0} / 등록 : {1} / 입장 : {2} / 탈락 : {3}", connected, registered, entered, dropped);
    }
    /// Creates a tournament and selects it.
    QString OfferTournament(Json options) {
        options["cmd"] = "tournament.create";
        const auto id = FieldOf<QString>(Control(options), "mtt_id");
        Tap("getMTTList");
        Settle();
        // The space ends the id, so 12 does not also match an option that begins with 123.
        Choose("mttList", id + ' ');
        return id;
    }
};

TEST_F(LoadTestJourney, TenClientsFollowTheFirstToItsTableAndPlay) {
    const auto tid = FieldOf<QString>(Control({{"cmd", "poker.table"}, {"cid", 10102}, {"players", 0}}), "tid");
    Connect(10);
    EXPECT_EQ(TextOf("tournamentInfo"), Counters(10, 0, 0, 0));
    EXPECT_EQ(Clients().back()->UUID, "JPN_10");
    EXPECT_FALSE(Find("PopupLoading"));
    EXPECT_EQ(Requests(CTOS::C_TOURNAMENT_LIST).size(), 2);

    Choose("channel", "Ring-2");
    Tap("joinChannel");
    Step(120);
    EXPECT_EQ(Panel<LocalTest>()->tableIDs(), QStringList(10, tid));
    // Only the first client asks for a table; the other nine go straight to the one it was given.
    EXPECT_EQ(Requests(CTOS::C_WAIT_TABLE).size(), 1);
    const Json table = TableState(tid);
    // Clients can be at the table without a seat, so the seats are compared with the flags and not
    // with ten.
    EXPECT_EQ(table.at("seats").size(), Count(&GameTest::IsSitTable));
    EXPECT_GE(table.at("finishedHands"), 2);
    EXPECT_FALSE(Requests(CTOS::C_BET_CHECK).empty());
    EXPECT_FALSE(Requests(CTOS::C_REBUYIN).empty());
    SavePicture("devtools/load_test");

    // Clearing comes after the drop, so what is counted below belongs to the time after it. The
    // clients must return without logging in again.
    DropConnection();
    ClearRequests();
    Step(25);
    EXPECT_TRUE(Requests(CTOS::C_LOGIN).empty());
    EXPECT_THAT(Requests(CTOS::C_LIVE_WITH_ALARM), testing::SizeIs(10)) << "one keep-alive each, also after a return";

    Tap("disconnect");
    EXPECT_EQ(TextOf("tournamentInfo"), Counters(0, 0, 0, 0));
    // The one-time password must not appear in the log.
    EXPECT_EQ(CountLogged(FieldOf<QString>(LastRequest(CTOS::C_AUTH), "otp")), 0);
}

TEST_F(LoadTestJourney, ClientsPlayATournamentOutAndCanRegisterAgain) {
    Connect(4);
    // One move always stays allowed, so bet3 has to be switched on before bet0 can be switched
    // off.
    Tap("bet3");
    Tap("bet0");
    const QString id = OfferTournament({{"startInMs", 70'000}, {"lateRegMs", 0}, {"housePlayers", 0}});
    Tap("mttReg");
    Step(1);
    EXPECT_EQ(TextOf("tournamentInfo"), Counters(4, 4, 0, 0));
    StepUntil([&] { return TextOf("tournamentInfo") == Counters(4, 4, 4, 0); }, 30, "the entries");
    // Dropping out clears both the registered and the entered flag, so the counters go from 4, 4,
    // 4, 0 to 4, 0, 0, 4. The winner counts as dropped too.
    StepUntil([&] { return TextOf("tournamentInfo") == Counters(4, 0, 0, 4); }, 400, "the end");
    EXPECT_EQ(Control({{"cmd", "tournament.state"}, {"mtt_id", id}}).at("isFinished"), true);

    const QString next = OfferTournament({{"startInMs", 600'000}});
    Tap("mttReg");
    Step(1);
    EXPECT_EQ(Count(&GameTest::IsRegMTT), 4);
    Control({{"cmd", "tournament.cancel"}, {"mtt_id", next}});
    EXPECT_EQ(Count(&GameTest::IsRegMTT), 0);
}

TEST_F(LoadTestJourney, ARefusalSetsNoFlagAndCostsNoTicket) {
    RefuseNext(CTOS::C_CREATE_ACCOUNT, CODE::FAIL_CREATE_ACCOUNT);
    Connect(1);
    // The refusal must end the attempt: no C_AUTH follows.
    EXPECT_EQ(RequestNames(), (QStringList{"C_LOGIN", "C_CREATE_ACCOUNT"}));
    Step(60);
    RefuseNext(CTOS::C_AUTH, CODE::INVALID_AUTH);
    Connect(1);
    EXPECT_FALSE(Clients().front()->IsConnected());
    Step(60);
    Connect(1);
    // Taken after the last Connect, so it refers to the client that the rest of the test uses.
    GameTest& client = *Clients().front();

    RefuseNext(CTOS::C_JOIN_CHANNEL, CODE::INVALID_REQUEST);
    Tap("joinChannel");
    EXPECT_TRUE(Requests(CTOS::C_WAIT_TABLE).empty());
    EXPECT_FALSE(client.IsJoinChannel);
    RefuseNext(CTOS::C_JOIN_TABLE, CODE::INVALID_REQUEST);
    Tap("joinChannel");
    EXPECT_TRUE(Requests(CTOS::C_SIT_TABLE).empty());
    EXPECT_FALSE(client.IsJoinTable);

    constexpr uint16_t kTicketItem = 7;
    Push(STOC::S_USER_TICKET_ITEM_LIST, {{"list", {{{"itemId", kTicketItem}, {"ticket_id", 55}}}}});
    OfferTournament({{"startInMs", 600'000}, {"in_ticket_item_id", kTicketItem}});
    // The refused attempt must leave the ticket with the client. The second attempt can then still
    // send 55, and its success is what uses the ticket up.
    RefuseNext(CTOS::C_TOURNAMENT_REG, CODE::TMT_LIMIT);
    Tap("mttReg");
    AnswerNext(CTOS::C_TOURNAMENT_REG, Json::object());
    Tap("mttReg");
    EXPECT_EQ(LastRequest(CTOS::C_TOURNAMENT_REG).at("ticket_id"), 55);
    EXPECT_EQ(client.TicketFor(kTicketItem), 0);
}

TEST_F(LoadTestJourney, AClientReturnsToItsTableOnlyInTheSameChannel) {
    Connect(1);
    const auto rejoin = [&](const QString& channel) {
        Choose("channel", channel);
        Tap("joinChannel");
        Step(1);
        Tap("leaveTable");
        // The count covers all joins so far. It goes 1, 1, 2: returning to Ring-1 needs no new
        // table, while Ring-2 does.
        return Requests(CTOS::C_WAIT_TABLE).size();
    };
    EXPECT_EQ(rejoin("Ring-1"), 1);
    EXPECT_EQ(rejoin("Ring-1"), 1);
    EXPECT_EQ(rejoin("Ring-2"), 2);
    EXPECT_EQ(LastRequest(CTOS::C_JOIN_TABLE).at("cid"), "10102");
}

TEST_F(LoadTestJourney, EachDelayedBetCarriesTheChoiceOfItsOwnTurn) {
    Connect(1);
    Tap("bet0");
    EXPECT_TRUE(Find("bet0")->property("isOn").toBool()) << "one move always stays allowed";
    Tap("bet1");
    Tap("bet0");

    // Both raises go unanswered, so no reply from the server disturbs the pushed hand.
    IgnoreNext(CTOS::C_BET_RACE, 2);
    const Json me{{"name", Clients().front()->NickName}};
    PushTableEvent(GTOC::NEW_ROUND, {{"bb", 100}, {"playerArray", Json::array({me})}});
    PushTableEvent(GTOC::DEAL_COMMON, Json::object());
    PushTableEvent(GTOC::TURN_START, me);
    PushTableEvent(GTOC::BET, {{"name", "Bo"}, {"betMoney", 500}});
    PushTableEvent(GTOC::TURN_START, me);
    // Bets go out after a delay, and by then both turns have begun. The first must still be twice
    // the blind, 2 x 100 = 200, and the second twice Bo's bet, 2 x 500 = 1000. An amount worked
    // out on sending would give 1000 both times.
    Step(1.6);
    const std::vector<Json> raises = Requests(CTOS::C_BET_RACE);
    ASSERT_EQ(raises.size(), 2);
    EXPECT_EQ(raises[0].at("betMoney"), 200);
    EXPECT_EQ(raises[1].at("betMoney"), 1000);
}

TEST_F(LoadTestJourney, TheChannelKindDecidesHowClientsJoin) {
    Connect(2);
    Choose("channel", "SitGo-2");
    Tap("joinChannel");
    Step(5);
    EXPECT_EQ(LoadTest::Instance().MaxPlayer, 5);
    EXPECT_THAT(Requests(CTOS::C_SITGO_JOIN_TABLE), testing::SizeIs(2));
    EXPECT_TRUE(Requests(CTOS::C_JOIN_TABLE).empty());
    EXPECT_TRUE(Requests(CTOS::C_SIT_TABLE).empty()) << "a sit-and-go seats its players";

    const auto tid =
        FieldOf<QString>(Control({{"cmd", "poker.table"}, {"cid", 10612}, {"size", 9}, {"players", 0}}), "tid");
    Connect(3);
    ClearRequests();
    Choose("channel", "AnteRing-12");
    Tap("joinChannel");
    Step(2);
    EXPECT_EQ(LoadTest::Instance().MaxPlayer, 9);
    // One look at the table list serves all three clients, yet each joins the channel for itself.
    // They must all pick the table offered and a seat from 1 to 9.
    EXPECT_THAT(Requests(CTOS::C_TABLE_LIST_IN_CHANNEL), testing::SizeIs(1));
    EXPECT_THAT(Requests(CTOS::C_JOIN_CHANNEL), testing::SizeIs(3));
    EXPECT_TRUE(Requests(CTOS::C_WAIT_TABLE).empty());
    for (const Json& join : Requests(CTOS::C_JOIN_TABLE)) EXPECT_EQ(join.at("tid"), tid);
    for (const Json& sit : Requests(CTOS::C_SIT_TABLE))
        EXPECT_THAT(sit.at("seatNum").get<int>(), testing::AllOf(testing::Ge(1), testing::Le(9)));
}

TEST_F(LoadTestJourney, TableEventsThatAskForAnAnswer) {
    Connect(1);
    GameTest& client = *Clients().front();
    const QString id = OfferTournament({{"startInMs", 600'000}, {"next_mtt_id", 4242}});
    IgnoreNext(CTOS::C_RESOVE_EMPTY_GAME);
    IgnoreNext(CTOS::C_REBUYIN);
    const Json me{{"name", client.NickName}, {"isEmpty", true}};
    // The table id T7 reaches the client with the GAME_INFO of the first case, as the tournament
    // packs carry none. The cases therefore depend on their order.
    const Json leave{{"mtt_id", id}, {"tid", "T7"}};

    struct Case {
        const char* what;
        ChannelKind kind;
        GTOC gtoc;
        Json pack;
        /// The requests that follow, in order, with their data.
        Json sent;
    } const cases[]{
        {"sat out",
         ChannelKind::Ring,
         GTOC::GAME_INFO,
         {{"table", {{"tid", "T7"}, {"bigBlind", 100}}}, {"seats", {me}}},
         {{"C_RESOVE_EMPTY_GAME", {{"tid", "T7"}, {"bEmpty", ""}}}}},
        {"ring rebuy", ChannelKind::Ring, GTOC::TIME_REBUY, {{"tid", "T7"}}, {{"C_REBUYIN", {{"tid", "T7"}}}}},
        {"sit-and-go rebuy", ChannelKind::SitGo, GTOC::TIME_REBUY, {{"tid", "T7"}}, Json::object()},
        {"won the seat",
         ChannelKind::MTT,
         GTOC::TOURNAMENT_DROP,
         {{"prizeList", {{{"rank", 1}}}}},
         {{"C_JOIN_TOURNAMENT", {{"mtt_list", {4242}}}}, {"C_TOURNAMENT_LEAVE", leave}}},
        {"out of the money",
         ChannelKind::MTT,
         GTOC::TOURNAMENT_DROP,
         {{"prizeList", {{{"rank", 3}}}}},
         {{"C_TOURNAMENT_LEAVE", leave}}},
        {"no prizes", ChannelKind::MTT, GTOC::TOURNAMENT_DROP, Json::object(), {{"C_TOURNAMENT_LEAVE", leave}}},
    };
    for (const Case& it : cases) {
        // Set directly, because the same event calls for different answers depending on the kind:
        // a ring client buys in again, a sit-and-go client sends nothing.
        LoadTest::Instance().channelKind = it.kind;
        // Leaving forgets the tournament.
        client.MTT_ID = id;
        ClearRequests();
        PushTableEvent(it.gtoc, it.pack);
        Step(1.6);
        Json sent = Json::object();
        const Json requests = Control({{"cmd", "requests"}});
        for (const Json& request : requests.at("requests")) {
            const QString name = EnumName(CommonUtil::ConvertTo<CTOS>(request.at("ctos")));
            // Keep-alives run on their own timer and could fall into any case, so they are left
            // out.
            if (name != "C_LIVE_WITH_ALARM") sent[name.toStdString()] = Optional(request, "data");
        }
        EXPECT_EQ(sent, it.sent) << it.what;
    }
    EXPECT_TRUE(client.IsTournamentDrop);
}

TEST_F(LoadTestJourney, AnEntryWithoutASeatIsRetriedSixTimes) {
    Connect(1);
    // Seat 0 means that no seat was given. Ten such answers are prepared, more than needed, so it
    // is the client that stops: one entry and six retries make 7.
    AnswerNext(CTOS::C_TOURNAMENT_ENTER, {{"playerInfo", {{"seatNum", 0}}}}, 10);
    Tap("mttEnter");
    Step(12);
    EXPECT_EQ(Requests(CTOS::C_TOURNAMENT_ENTER).size(), 7);
}

TEST_F(LoadTestJourney, TheFilterGoesByTheSortTypeThatItsOptionNames) {
    Connect(1);
    const QString id = OfferTournament({{"sort_type", 9}});
    // The option begins with the sort type, and the space keeps 9 from matching a longer number.
    Choose("selectSortType", "9 ");
    EXPECT_THAT(Panel<LocalTest>()->tournaments(), testing::SizeIs(1));
    EXPECT_TRUE(TextOf("mttList").startsWith(id));
}

}  // namespace
}  // namespace Corvane::LOCALTEST
