/*
 * Drives the developer panels as a user would, by typing into fields and pressing buttons, and
 * checks where the client ends up. SetUp gets an account from the server and types its token into
 * the panel; the tests built on it pick a way in, press a button and wait for a scene or table.
 * Results are read from the client's singletons, its requests and its log. The purchase test opens
 * another panel, so it stores a token of its own before opening it.
 */
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/replies.h"
#include "foundation/corvane_environment.h"
#include "journeys/devtools/panel_journey.h"
#include "protocol/messages/game.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using DataPool::MyInfo;

class DirectEntry : public PanelJourney {
protected:
    void SetUp() override {
        token_ = FieldOf<QString>(Control({{"cmd", "account"}, {"name", "Ada"}}), "token");
        OpenPanel("InGameTest");
        Type("token", token_);
    }

    // The second between the taps lets the connection come up before the channel is joined. It
    // does not wait for the arrival, so callers follow it with WaitForTable or WaitForScene.
    void ConnectAndJoin() {
        Tap("connect");
        Step(1);
        Tap("joinChannel");
    }

    QString token_;
};

TEST_F(DirectEntry, ReachesTheRingTableThatWasTyped) {
    const QString tid = LayTable({{"cid", 10102}, {"players", 2}});
    // A second table with the same channel and player count leaves the typed ID as what tells the
    // two apart.
    LayTable({{"cid", 10102}, {"players", 2}});
    Choose("channel", "Ring-2");
    Type("tableID", tid);
    SavePicture("devtools/direct_entry");
    const QQuickItem* field = Find("token")->childItems().last();
    // Without a lower-case letter or digit the field shows a mask; the plus sign also rules out an
    // empty field.
    EXPECT_THAT(field->property("displayText").toString().toStdString(), testing::MatchesRegex("[^a-z0-9]+"));
    ConnectAndJoin();
    WaitForTable(tid);
    EXPECT_TRUE(Requests(CTOS::C_WAIT_TABLE).empty());
    EXPECT_EQ(MyInfo::Instance().Nick(), "Ada");
    EXPECT_EQ(CountLogged(token_), 0);
}

TEST_F(DirectEntry, ReachesAFriendTableAndLeavesTheLobbysJoinsAlone) {
    Tap("groupFriend");
    Type("friendPass", "12345");
    Type("tableID", "unused");
    Tap("connect");
    WaitForScene("Holdem");
    // A seat that is not null means the player sits at once, without a sitDown tap.
    EXPECT_FALSE(SeatOf(TableFocus::Current().TID()).is_null());
    EXPECT_FALSE(SequenceLobby::Instance().IsDirectJoinTable);
}

TEST_F(DirectEntry, RegistersForATournamentAndEntersIt) {
    const auto id = FieldOf<QString>(Control({{"cmd", "tournament.create"}, {"startInMs", 90'000}}), "mtt_id");
    Tap("mttConnect");
    Step(1);
    Choose("mtt", id);
    // Entering is possible just while registered, so mttEnter is enabled in the middle round
    // alone. Ending on mttReg leaves the player registered for the tap further down.
    for (const char* button : {"mttReg", "mttUnReg", "mttReg"}) {
        EXPECT_EQ(Find("mttEnter")->isEnabled(), QString(button) == "mttUnReg");
        Tap(button);
        Tap("PopupOneButton/confirm");
    }
    Step(35);
    Tap("mttEnter");
    WaitForScene("Holdem");
    EXPECT_EQ(TableFocus::Current().CID(), id);
}

TEST_F(DirectEntry, ABadTokenIsReportedAndADeviceIdAloneReachesATable) {
    AllowError("OnCheckToken Fail");
    Type("token", "nonsense");
    Tap("connect");
    Step(1);
    EXPECT_TRUE(Shows("CheckToken Fail"));
    Tap("PopupOneButton/confirm");

    AllowError("NOT_EXIST_ACCOUNT");
    Type("token", "");
    Type("uuid", "device-7");
    ConnectAndJoin();
    WaitForScene("Holdem");
    EXPECT_EQ(LastRequest(CTOS::C_LOGIN).at("uuid"), "device-7");
}

TEST_F(DirectEntry, ConnectOnlyOpensTheLobby) {
    Tap("connectOnly");
    WaitForScene("Lobby");
    EXPECT_FALSE(Find("PopupLoading"));
}

TEST_F(DirectEntry, InTheProZoneAnAnswerWithoutADevEntryConnects) {
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    // Pro takes over Local's settings before the zone is chosen, so that choosing it keeps the
    // client on the sandbox.
    environment.Pro = environment.Local;
    Choose("serverZone", "Pro");
    const QString base = SandboxAddress();
    Control({{"cmd", "gateway"},
             {"serverInfo",
              {{{"env", 2},
                {"host", base},
                {"cdn", base + "/cdn/"},
                {"aos", "1.0.0"},
                {"crv_url", base + '/'},
                {"crv_api_url", base + "/api/"}}}}});
    Tap("connectOnly");
    WaitForScene("Lobby");
    EXPECT_EQ(CorvaneEnvironment::Instance().Server, base);
}

TEST_F(DirectEntry, OpensABaccaratTableWhoseNextDealThePanelDecides) {
    Tap("groupBaccarat");
    ConnectAndJoin();
    WaitForScene("Baccarat");
    EXPECT_EQ(LastRequest(CTOS::C_CREATE_TABLE).at("cid"), "22101");

    Tap("nextCards");
    EXPECT_FALSE(WaitFor("BaccaratCheat/send")->isEnabled());
    // The 2 is wiped by reset. The other four go alternately to the two sides: 9 to pc, A to bc, K
    // to pc, 4 to bc.
    for (const char* button : {"rank2", "reset", "rank9", "rankA", "rankK", "rank4"}) {
        Tap(QString("BaccaratCheat/") + button);
    }
    SavePicture("devtools/next_cards");
    Tap("BaccaratCheat/send");
    WaitUntilGone("BaccaratCheat");
    const Json sent = LastRequest(CTOS::C_BCR_CHEAT);
    EXPECT_THAT(sent.at("pc").dump(), testing::MatchesRegex(R"(\["9[SDHC]","K[SDHC]"\])"));
    EXPECT_THAT(sent.at("bc").dump(), testing::MatchesRegex(R"(\["A[SDHC]","4[SDHC]"\])"));

    // The suits are left open by the buttons, so the pushes are gathered as text and searched for
    // the very cards that the request carried.
    QString dealt;
    Trackable listener;
    GAME::NotiGame::Instance().AddRecvListener(&listener, [&](const Json& push) { dealt += WriteJson(push); });
    StepUntil([&] { return dealt.contains("results"); }, 90, "a result");
    for (const char* side : {"pc", "bc"}) {
        for (const Json& card : sent.at(side)) EXPECT_TRUE(dealt.contains(CommonUtil::ConvertTo<QString>(card)));
    }
}

TEST_F(PanelJourney, ADebugPurchaseArrives) {
    const Json account = Control({{"cmd", "account"}, {"name", "Ada"}});
    DataPool::MembershipInfo::Instance().SetToken(FieldOf<QString>(account, "token"));
    OpenPanel("DebugBillingTest");
    WaitForScene("Lobby");
    Choose("shopID", "2");
    SavePicture("devtools/purchase");
    Tap("buy");
    EXPECT_EQ(LastRequest(CTOS::C_DEBUG_BILLING), Json({{"shop_id", 2}, {"market", 1}}));
    EXPECT_EQ(MyInfo::Instance().Gold(), Dollars(13'000));
}

}  // namespace
}  // namespace Corvane
