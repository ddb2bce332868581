/*
 * Plays the lobby as a user would: the tests tap named items, step the clock, and compare the
 * views with the requests that reached the server. Most start with Launch and open a tile from the
 * home view; state such as CurrentTab lives in singletons, which some tests set directly before or
 * after launching. Control changes the server's side and Push sends a packet unasked, so both
 * directions of an update are covered. ClearRequests marks the start of a counting window and has
 * to come before the steps whose requests are counted.
 */
#include "data/channels/channel_info.h"
#include "data/lobby/lobby_state.h"
#include "data/player/my_info.h"
#include "engine/application.h"
#include "engine/scene_manager.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/session/membership_manager.h"
#include "foundation/scenes.h"
#include "platform/translations.h"
#include "protocol/messages/tournament.h"
#include "screens/lobby/channels/channel_list_adapter.h"
#include "support/journey_test.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using SubType = NetCommon::HOLDEM_SUB_TYPE;

class LobbyJourney : public JourneyTest {
protected:
    // The half second gives the tapped tile's view time to appear before the caller looks for its
    // items.
    void Open(const QString& tile) {
        Tap(tile);
        Step(0.5);
    }

    QStringList TournamentIDs() { return qobject_cast<ChannelListAdapter*>(Find("channelList"))->tournaments.Keys(); }

    // Keeps the order of the adapter's keys, so ElementsAre on the result also checks sorting.
    // Each ID is looked up in ChannelInfo and dereferenced at once, so the list may hold only
    // tournaments known there.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const QString& id : TournamentIDs()) {
            titles.push_back(DataPool::ChannelInfo::Instance().GetMTTInfo(id)->MTTTitle.toStdString());
        }
        return titles;
    }

    std::string Text(const QString& name) { return TextOf(name).toStdString(); }
    bool IsOn(const QString& toggle) { return Find(toggle)->property("isOn").toBool(); }
};

TEST_F(LobbyJourney, TheHomeViewShowsThePlayerAndWhatIsNew) {
    Launch();
    Step(1);
    EXPECT_EQ(Text("top"), "Ada $12,500");
    EXPECT_TRUE(Find("mailbox/badge"));
    EXPECT_TRUE(Find("missions/badge"));
    EXPECT_TRUE(Find("ringGames/players"));
    EXPECT_FALSE(Find("allInOrFold/players"));
    SavePicture("lobby/home");

    Translations::Instance().SetLanguage("ja");
    SavePicture("lobby/home_ja");
    Translations::Instance().SetLanguage("en");

    Open("allInOrFold");
    EXPECT_THAT(Text("PopupOneButton"), HasSubstr("coming soon"));
    Tap("confirm");
    Open("baccarat");
    EXPECT_TRUE(Find("GoldLobby"));
    EXPECT_EQ(DataPool::LobbyState::Instance().CurrentTab, SubType::baccarrat_gold);
}

TEST_F(LobbyJourney, EachTabListsItsOwnChannelsAndOnlyTournamentsArePolled) {
    Launch();
    Open("ringGames");
    EXPECT_THAT(Text("channel10106"), HasSubstr("$5/$10"));
    SavePicture("lobby/ring");

    // From here to the IsEmpty check only the taps on tab1 and tab2 can add requests. The seven
    // seconds are longer than the six in which the tournament tab sends two polls, so a poll on
    // these tabs would show.
    ClearRequests();
    Tap("tab1");
    EXPECT_TRUE(Find("channel10206"));
    EXPECT_FALSE(Find("channel10106"));
    Tap("tab2");
    EXPECT_THAT(Text("channel10301"), HasSubstr("Prize $9 Buy-in $2"));
    SavePicture("lobby/sit_and_go");
    Step(7);
    EXPECT_THAT(Requests(CTOS::C_TOURNAMENT_STATE_LIST), IsEmpty());

    Open("tab3");
    EXPECT_THAT(Titles(), ElementsAre("Freeroll", "DeepStack", "Rebuy"));
    EXPECT_FALSE(Find("banners"));
    // Cleared after the tab has opened, so requests made by opening it are left out and the two
    // counted in six seconds are polls.
    ClearRequests();
    Step(6);
    EXPECT_EQ(Requests(CTOS::C_TOURNAMENT_STATE_LIST).size(), 2);
    SavePicture("lobby/chip_tournaments");

    Open("tab1");
    EXPECT_TRUE(Find("banners"));
    CommonUtil::LoadScene("Lobby");
    Step(0.5);
    EXPECT_TRUE(Find("channel10206")) << "the next visit opens on the same tab";
}

TEST_F(LobbyJourney, ChannelsAndRegistrationsStillCountWhenTheyComeAfterTheLobbyHasOpened) {
    const Json mttID = Control({{"cmd", "tournament.create"}, {"startInMs", 30'000}}).at("mtt_id");
    // These must be set before Launch, whose own requests they leave unanswered. The lobby then
    // opens with neither channels nor registrations, which the two ASSERT_FALSE lines confirm
    // before the late answers are delivered.
    IgnoreNext(CTOS::C_GET_CHANNEL_LIST);
    IgnoreNext(CTOS::C_TOURNAMENT_MY_INFO, 5);
    DataPool::LobbyState::Instance().CurrentTab = SubType::ring;
    Launch();
    Step(0.5);
    ASSERT_FALSE(Find("channel10106"));
    ASSERT_FALSE(Find("PopupTwoButton"));

    SequenceLobby::Instance().GetChannelList(SubType::free_ring);
    Step(0.5);
    EXPECT_TRUE(Find("channel10106"));

    const Json registration{{"mtt_id", mttID}, {"reg_time", "2026-01-01T00:00:00.000Z"},
                            {"addon_cnt", 0},  {"rebuy_cnt", 0},
                            {"is_join", 0},    {"re_entry_seq", 0},
                            {"is_end", 0}};
    // Nothing was asked for here: the registration arrives by itself, for the tournament created
    // to start 30 seconds after the top of the test, and the offer has to follow from it.
    Push(STOC::S_TOURNAMENT_MY_INFO, {{"list", Json::array({registration})}});
    Step(0.5);
    EXPECT_TRUE(Find("PopupTwoButton")) << "the tournament that is calling is offered";
}

TEST_F(LobbyJourney, AnAffordableChannelLeadsToATable) {
    Launch();
    Open("ringGames");
    // One million short of the 500,000,000 at which channel10105 opens. At exactly that sum it can
    // be tapped, so the limit is inclusive, while channel10106 stays disabled.
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", 499'000'000}});
    EXPECT_FALSE(Find("channel10105")->isEnabled());
    EXPECT_EQ(Find("channel10105")->opacity(), 1) << "only the grade fades";
    ASSERT_TRUE(Find("channel10105/grade"));
    // The faded alpha is 65 of 255, about 0.255; the tolerance allows for floating-point rounding.
    EXPECT_NEAR(Find("channel10105/grade")->opacity(), 65 / 255.0, 1e-6);
    SavePicture("lobby/short_of_gold");
    Control({{"cmd", "account"}, {"name", "Ada"}, {"gold", 500'000'000}});
    EXPECT_FALSE(Find("channel10106")->isEnabled());
    EXPECT_EQ(Find("channel10105/grade")->opacity(), 1);

    Tap("channel10105");
    StepUntil([] { return HoldemTableManager::Instance().IsContainsCID(10105); });
    EXPECT_EQ(LastRequest(CTOS::C_JOIN_CHANNEL).at("channelID"), 10105);
    EXPECT_EQ(Requests(CTOS::C_JOIN_TABLE).size(), 1);
}

TEST_F(LobbyJourney, ABreakFromPlayKeepsThePlayerOutOfChannels) {
    Launch();
    Open("ringGames");
    // Set after the list is open, so the block has to be checked at the tap and not just when the
    // channels are drawn. The popup takes the place of the join request.
    DataPool::MyInfo::Instance().BlockStartTime = Clock::UtcNow();
    Tap("channel10105");
    WaitFor("PopupLimitNotice");
    EXPECT_THAT(Requests(CTOS::C_JOIN_CHANNEL), IsEmpty());
}

TEST_F(LobbyJourney, FiltersAndTabSetsNarrowTheTournaments) {
    Launch();
    Open("goldTournaments");
    const QStringList all = TournamentIDs();
    SavePicture("lobby/tournaments");

    Tap("filters");
    Tap("state3");
    EXPECT_FALSE(IsOn("state0"));
    EXPECT_THAT(Titles(), UnorderedElementsAre("Turbo", "LiveFinal"));
    SavePicture("lobby/filters");
    // Turning off the last chosen state does not fall back to all of them: nothing is chosen and
    // the list is empty. Choosing the three states one after another then collapses into state0,
    // with the separate toggles off again.
    Tap("state3");
    EXPECT_TRUE(Find("tournaments/empty"));
    for (const char* state : {"state1", "state2", "state3"}) Tap(state);
    EXPECT_TRUE(IsOn("state0") && !IsOn("state3")) << "all three are all";
    EXPECT_EQ(TournamentIDs(), all);

    for (const char* kind : {"kind1", "kind2", "kind4"}) Tap(kind);
    EXPECT_THAT(Titles(), ElementsAre("Satellite"));
    // Four seconds are enough for a poll, as the list sends two in six.
    Step(4);
    EXPECT_THAT(Titles(), ElementsAre("Satellite")) << "a poll keeps the filter";
    Tap("kind0");
    EXPECT_EQ(TournamentIDs(), all);

    Tap("tabSet2");
    EXPECT_THAT(Titles(), ::testing::Contains("Major"));
    EXPECT_THAT(Titles(), ::testing::Not(::testing::Contains("Turbo")));
    Tap("tabSet0");

    // A state is chosen first to show that onlyMine overrides it: the state filter goes back to
    // state0 and is locked there. The list is empty because Ada has registered for nothing.
    Tap("state3");
    Tap("onlyMine");
    EXPECT_TRUE(IsOn("state0"));
    EXPECT_FALSE(Find("state0")->isEnabled());
    EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(LobbyJourney, TournamentRowsFollowTheServerAndTheClock) {
    Launch();
    Open("goldTournaments");
    // Scrolled away from the top before the new row arrives, since a list rebuilt from scratch
    // would jump back to 0.
    Find("tournaments")->setProperty("contentY", 500);
    const Json created = Control({{"cmd", "tournament.create"}, {"startInMs", 90'000}});
    const auto id = created.at("mtt_id").get<uint32_t>();
    StepUntil([&] { return TournamentIDs().contains(QString::number(id)); });
    EXPECT_GT(Find("tournaments")->property("contentY").toDouble(), 0) << "the scroll position is kept";

    const QString card = "mtt" + QString::number(id);
    // Registers on the client alone, with nothing but the ID filled in. That is enough to move the
    // row to the top and mark it as registered.
    DataPool::ChannelInfo::Instance().SetRegisteredTournamentInfo([&] {
        DataPool::ChannelInfo::Registrations mine;
        mine[id].MTTID = id;
        return mine;
    }());
    Step(1);
    EXPECT_EQ(TournamentIDs().first(), QString::number(id));
    EXPECT_TRUE(Find(card)->property("isRegistered").toBool());
    SavePicture("lobby/registered");
    // The tournament was created to start in 90 seconds, so a limit of 100 covers the wait
    // whatever part of it has passed.
    StepUntil([&] { return TextOf(card + "/status") == "Join now"; }, 100);
}

TEST_F(LobbyJourney, InATablesPopupTheListIsToldItsSubTypeAndPollsByItself) {
    Launch();
    Stage& stage = Stage::Instance();
    // With the stage cleared there is no lobby view left, so the polls counted below must come
    // from the list itself.
    stage.Clear();
    DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Game);
    auto* list =
        stage.Create<ChannelListAdapter>("ChannelListAdapterView", stage.SceneLayer(),
                                         {{"forPopup", true}, {"popupSubType", 2}, {"width", 1000}, {"height", 1500}});
    Step(0.1);
    EXPECT_TRUE(Find("channel10206"));

    // Changes the sub type of a live list: 2 showed the ring channel of tab1, and 8 has to switch
    // the same object to tournaments, filters included.
    list->popupSubType = 8;
    Tap("filters");
    Tap("state3");
    ClearRequests();
    Step(6);
    EXPECT_THAT(Titles(), UnorderedElementsAre("Turbo", "LiveFinal"));
    EXPECT_EQ(Requests(CTOS::C_TOURNAMENT_STATE_LIST).size(), 2);
}

TEST_F(LobbyJourney, TheBackKeyLeadsHomeAndThenAsksToQuit) {
    Launch();
    Open("sitGo");
    PressBack();
    EXPECT_TRUE(Find("Home"));
    // On the home view the key asks before quitting. The third press answers the question by
    // closing it, so the application must still be running afterwards.
    PressBack();
    Step(1);
    EXPECT_THAT(Text("PopupTwoButton"), HasSubstr("Quit the game?"));
    PressBack();
    Step(1);
    EXPECT_FALSE(Find("PopupTwoButton"));
    EXPECT_FALSE(Application::Instance().IsQuitting());
}

TEST_F(LobbyJourney, AnHourWithoutInputEndsTheGame) {
    Launch();
    // An hour of turning banners is slow to step through.
    Find("Home")->setVisible(false);
    // These 100 seconds show that the tap restarts the count. At the next check 3690 seconds have
    // passed since launch but only 3590 since the tap, so no popup may be up. It then appears
    // within 11 seconds, and the game quits about ten seconds after that: not after nine, but
    // within two more.
    Step(100);
    Tap("home");
    Step(3590);
    EXPECT_FALSE(Find("PopupOneButton"));
    WaitFor("PopupOneButton", 11);
    Step(9);
    EXPECT_FALSE(Application::Instance().IsQuitting());
    StepUntil([] { return Application::Instance().IsQuitting(); }, 2);
}

TEST_F(LobbyJourney, APlayerSentOffByTheServerIsNotToldOfIdling) {
    Launch();
    Find("Home")->setVisible(false);
    // Raised by hand in place of a real dismissal; the string has to match the callback's name
    // exactly, spelling included.
    MembershipManager::Instance().Callback().RaiseCallback("OnDestory");
    Tap("home");
    // Goes past the hour at which the idle popup would appear, and the ten seconds after it past
    // the moment at which the game would quit.
    Step(3605);
    EXPECT_FALSE(Find("PopupOneButton"));
    Step(10);
    EXPECT_FALSE(Application::Instance().IsQuitting());
}

}  // namespace
}  // namespace Corvane
