// The tournament card, the bar of tab sets and the tournament rows of the channel list, without a server.
#include "data/lobby/lobby_state.h"
#include "data/tournament/tournament_template_info.h"
#include "engine/stage.h"
#include "platform/pictures.h"
#include "protocol/messages/tournament.h"
#include "screens/lobby/channels/channel_list_adapter.h"
#include "screens/lobby/channels/tournament_tab_list_adapter.h"
#include "screens/tournament/list/tournament_item.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane {
namespace {

using namespace Samples;
using testing::ElementsAre;

// A tournament finds its look through mtt_show_id. The picture fields stay empty unless a test
// fills them in, so the looks ask for no background.
Json Look(const char* id, const char* fontColor) {
    return {{"mtt_show_id", id},    {"top_type", false},   {"font_color", fontColor}, {"bg_img", ""},
            {"off_info_img", ""},   {"table_img", ""},     {"tabset_type", 0},        {"tabset_id", "0"},
            {"mtt_popup_link", ""}, {"is_personal", false}};
}

// A show value of 1 puts the set on both the chip and the gold tab, 2 on chips alone and 3 on gold
// alone. A skin other than 1 marks a set of another edition here.
Json TabSet(int id, int order, int show = 1, int skin = 1) {
    return {{"tabset_id", id}, {"order_seq", order}, {"tabset_img", ""}, {"is_show", show}, {"skin_set_id", skin}};
}

// Replaces the whole template, so a look or tab set missing from a later call is gone. Views that
// already exist follow the change.
void SetTemplate(const Json& looks, const Json& tabSets) {
    DataPool::TournamentTemplateInfo::Instance().SetData(
        {{"list", Json::array()}, {"showList", looks}, {"tabsetList", tabSets}});
}

class TournamentBars : public ClientTest {
protected:
    void SetUp() override { OpenWindow(); }

    template <class T>
    T* Create(const QString& view) {
        // The item gets a fixed width and one frame to settle before a test reads it.
        Stage& stage = Stage::Instance();
        auto* item = stage.Create<T>(view, stage.SceneLayer(), {{"width", 1000}});
        StepFrame();
        return item;
    }
};

TEST_F(TournamentBars, ATitleTakesTheServersColourAndWhiteWhenItCannotBeRead) {
    // The server writes alpha last, while Qt reads eight digits with alpha first, so "#F0C05A80"
    // must give alpha 128 and not 240. Short forms double each digit, which makes the 8 in "#F008"
    // 0x88, or 136. Five or ten digits, a missing hash and an unknown name all fall back to white.
    const struct {
        const char* text;
        QColor shown;
    } cases[] = {
        {"#F0C05A", QColor(240, 192, 90)},
        {"#F0C05A80", QColor(240, 192, 90, 128)},
        {"#FC0", QColor(255, 204, 0)},
        {"#F008", QColor(255, 0, 0, 136)},
        {"green", QColor(0, 128, 0)},
        {"#12345", Qt::white},
        {"F0C05A", Qt::white},
        {"", Qt::white},
        {"#F0C05A80FF", Qt::white},
        {"nocolour", Qt::white},
    };
    Json looks = Json::array();
    std::vector<Json> tournaments;
    // Each case gets a look and a tournament of its own, with ids from 1, so that the loop below
    // can step one card through them.
    for (int i = 0; i < std::ssize(cases); ++i) {
        const std::string look = "look" + std::to_string(i);
        looks.push_back(Look(look.c_str(), cases[i].text));
        tournaments.push_back(Tournament(i + 1, 1h, Json{{"mtt_show_id", look}}));
    }
    // The card first shows a tournament of the player's, whose title stands out; each next one must not keep that.
    tournaments.push_back(Tournament(99, 1h));
    SetTemplate(looks, Json::array());
    ListTournaments(tournaments);
    // Registering makes 99 the player's own tournament, which gives its title the highlight
    // colour.
    Register(99).MTTID = 99;

    auto* card = Create<TournamentItem>("TournamentItemView");
    card->mttID = 99;
    // Asserted, because the cases below prove nothing about a leftover colour unless the card
    // really starts with the highlight.
    ASSERT_EQ(card->titleColor(), QColor(245, 104, 36));
    for (int i = 0; i < std::ssize(cases); ++i) {
        card->mttID = i + 1;
        EXPECT_EQ(card->titleColor(), cases[i].shown) << cases[i].text;
    }
}

TEST_F(TournamentBars, ACardAsksForTheStatesOnlyWhenACountDownRunsOut) {
    // An off-line tournament whose window has closed waits for no start, however often its card is shown again.
    ListTournaments({Tournament(1, -2h, Json{{"is_off", true}, {"off_endTime", In(-1h)}}), Tournament(2, 90s)});
    // Confirms the starting point: the start and the window's end both lie in the past, so there
    // is no moment left to count down to.
    ASSERT_EQ(Registry().GetMTTInfo(1)->State(), DataPool::TournamentChannel::TournamentState::Invitational);
    const auto& requests = TOURNAMENT::TournamentStateList::Instance();
    auto* card = Create<TournamentItem>("TournamentItemView");
    card->mttID = 1;
    // Hiding and showing, a state update and a switch to another tournament and back are all
    // chances to start a countdown again. One that had already run out would ask at once, within
    // the two seconds stepped below.
    card->setVisible(false);
    card->setVisible(true);
    StepFrame();
    Registry().onUpdateChannelState.Raise();
    card->mttID = 2;
    card->mttID = 1;
    Step(2);
    EXPECT_EQ(requests.SendCnt(), 0);

    // One that opens for registration asks once, when its start passes.
    card->mttID = 2;
    // About 62 seconds have now passed, short of the start at 90. The next 40 take the clock
    // beyond it.
    Step(60);
    EXPECT_EQ(requests.SendCnt(), 0);
    Step(40);
    EXPECT_EQ(requests.SendCnt(), 1);

    // So does an off-line one; when its window closes later, the card has nothing more to wait for.
    ListTournaments({Tournament(3, 200s, Json{{"is_off", true}, {"off_endTime", In(220s)}})});
    card->mttID = 3;
    // Times count from the start of the test. Some 102 seconds are gone, so 100 more pass the
    // start at 200, and the later 20 pass the window's end at 220.
    Step(100);
    EXPECT_EQ(requests.SendCnt(), 2);
    // The update comes once between start and end and once after the end, so the card rereads its
    // tournament in both states. Neither may set off another request.
    Registry().onUpdateChannelState.Raise();
    Step(20);
    Registry().onUpdateChannelState.Raise();
    ASSERT_EQ(Registry().GetMTTInfo(3)->State(), DataPool::TournamentChannel::TournamentState::Invitational);
    Step(2);
    EXPECT_EQ(requests.SendCnt(), 2);
}

TEST_F(TournamentBars, AReusedCardShowsNoBackgroundUntilItsOwnHasCome) {
    Json looks = Json::array();
    for (const char* look : {"a", "b"}) {
        looks.push_back(Look(look, ""));
        looks.back()["bg_img"] = std::string(look) + ".png";
    }
    SetTemplate(looks, Json::array());
    ListTournaments({Tournament(1, 1h, R"({"mtt_show_id":"a"})"), Tournament(2, 1h, R"({"mtt_show_id":"b"})")});
    // Acts out a finished download: the picture is stored first, so the sprite's name is valid
    // when listeners get it with the event.
    const auto arrive = [](const char* file, Qt::GlobalColor colour) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        const QString sprite = Pictures::Instance().Store(file, picture);
        ImgDownloadManager::Instance().OnDownloadComplete.Raise(
            {ImgDownloadManager::Type::Tournament, file, file, picture, sprite});
        return sprite;
    };

    auto* card = Create<TournamentItem>("TournamentItemView");
    card->mttID = 1;
    const QString first = arrive("a.png", Qt::red);
    ASSERT_EQ(card->background(), first);
    // The card must clear its background at the switch itself, since the second picture may come
    // much later or not at all.
    card->mttID = 2;
    EXPECT_EQ(card->background(), QString()) << "not the first tournament's picture";
    // The event goes to all listeners, so the card has to compare the file with the one its
    // present tournament wants.
    arrive("a.png", Qt::red);
    EXPECT_EQ(card->background(), QString()) << "the first one's picture, late";
    const QString second = arrive("b.png", Qt::blue);
    EXPECT_EQ(card->background(), second);
}

TEST_F(TournamentBars, TabSetsFollowTheTemplateAndTheLobbysTab) {
    SetTemplate(Json::array(), Json::array());
    DataPool::LobbyState::Instance().CurrentTab = SubType::tournament;
    auto* bar = Create<TournamentTabListAdapter>("TournamentTabListAdapterView");
    // With no sets in the template, the tab for all tournaments, "0", is still there.
    EXPECT_THAT(bar->tabs.Keys(), ElementsAre("0"));

    // Set 5 comes first, and so holds the rest, at the end. 6 is only for chips, 7 only for gold, 8 of another edition.
    const Json sets{TabSet(7, 3, 3), TabSet(5, 1), TabSet(8, 4, 1, 3), TabSet(6, 2, 2)};
    // Sorted by order_seq the sets would be 5, 6, 7, 8. On the chip tab 7 and 8 drop out, and 5
    // moves behind 6 in spite of coming first.
    SetTemplate(Json::array(), sets);
    EXPECT_THAT(bar->tabs.Keys(), ElementsAre("0", "6", "5"));

    DataPool::LobbyState::Instance().CurrentTab = SubType::gold_tournament;
    // Showing the bar again makes it read the lobby's tab anew, so 6 gives way to 7.
    bar->setVisible(false);
    bar->setVisible(true);
    StepFrame();
    EXPECT_THAT(bar->tabs.Keys(), ElementsAre("0", "7", "5"));

    bar->tabSetID = "7";
    // Json::array makes plain that this is a list of one, as braces around a single Json value may
    // be read as a copy of that value.
    SetTemplate(Json::array(), Json::array({TabSet(5, 1)}));
    EXPECT_THAT(bar->tabs.Keys(), ElementsAre("0", "5"));
    EXPECT_EQ(bar->tabSetID(), "0") << "a set that is gone gives way to all";
}

TEST_F(TournamentBars, AChangeOfStateDropsTheRowsOfTournamentsThatHaveGoneAndTellsOfANewOrder) {
    DataPool::LobbyState::Instance().CurrentTab = SubType::gold_tournament;
    ListTournaments({Tournament(1, 10min), Tournament(2, 20min), Tournament(3, 30min), Tournament(4, 40min)});
    auto* list = Create<ChannelListAdapter>("ChannelListAdapterView");
    ASSERT_THAT(list->tournaments.Keys(), ElementsAre("1", "2", "3", "4"));
    // Counts over the whole log so far, so the numbers below are totals and not what the latest
    // update added.
    const auto warned = [this](const QString& fragment) {
        return std::ranges::count_if(LogLines(), [&](const Line& line) {
            return line.level == LogLevel::Warning && line.text.contains(fragment);
        });
    };

    // While the list is hidden the schedule changes, and the next change of state finds it.
    list->setVisible(false);
    // Tournament 2 is gone, and 4 now starts first, so one update has to deal with both a removal
    // and a new order.
    ListTournaments({Tournament(3, 30min), Tournament(1, 10min), Tournament(4, 5min)});
    list->setVisible(true);
    StepFrame();
    Registry().onUpdateChannelState.Raise();
    EXPECT_THAT(list->tournaments.Keys(), ElementsAre("4", "1", "3"));
    // The index is the row's place before removal: key 2 was second in 1, 2, 3, 4.
    EXPECT_EQ(warned("ChannelListAdapter OnUpdateChannelState Remove key: 2 i: 1"), 1);
    // The same text without a key still matches just once, so no other row was removed.
    EXPECT_EQ(warned("ChannelListAdapter OnUpdateChannelState Remove key: "), 1);
    // The spelling has to match the logged text exactly, or nothing is counted.
    EXPECT_EQ(CountLogged("ChannelListAdapter after remove Data.Count: 3 touanmentList.Count: 3"), 1);
    EXPECT_EQ(warned("ChannelListAdapter OnUpdateChannelState changeIndex"), 1);

    // The same list again: nothing to remove, nothing moved.
    Registry().onUpdateChannelState.Raise();
    EXPECT_EQ(warned("ChannelListAdapter OnUpdateChannelState Remove key: "), 1);
    // This line is logged on each update, even when nothing was removed, so its count rises to 2.
    // That also proves the second update ran, while the other two counts stay at 1.
    EXPECT_EQ(CountLogged("ChannelListAdapter after remove Data.Count: 3 touanmentList.Count: 3"), 2);
    EXPECT_EQ(warned("ChannelListAdapter OnUpdateChannelState changeIndex"), 1);
}

}  // namespace
}  // namespace Corvane
