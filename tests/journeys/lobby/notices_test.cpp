/*
 * Covers the ways in which the lobby passes on news: turning banners, the ticker, the list of
 * notices and broadcasts. Banner and broadcast data arrive as pushed packets or are set directly
 * in their data singletons, and the views are then read back through named items. Taps on a banner
 * follow its link to a popup, a lobby tab or another lobby. Timing matters throughout, since
 * banners, ticker and broadcasts all move on by the clock.
 */
#include "data/lobby/announce_info.h"
#include "data/lobby/banner_info.h"
#include "data/lobby/lobby_state.h"
#include "engine/stage.h"
#include "foundation/scenes.h"
#include "screens/account/settings/popup_setting.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

class NoticesJourney : public JourneyTest {
protected:
    int BannerShown() { return Find("banners")->property("currentItemIndex").toInt(); }
    // Drags sideways from the middle of the banner; a negative distance moves to the next one. The
    // half second lets the snapping finish before the index is read.
    void Swipe(double distance) {
        Drag({540, 350}, {540 + distance, 350});
        Step(0.5);
    }
    void Broadcast(int kind, const char* text) { Push(STOC::S_BROADCAST_NOTICE, {{"nType", kind}, {"msg", text}}); }
};

TEST_F(NoticesJourney, BannersTurnByThemselvesAndByDraggingAndOpenTheirLinks) {
    Launch();
    Step(1);
    EXPECT_NE(Find("banner1/picture")->property("name"), "");
    Step(5);
    EXPECT_EQ(BannerShown(), 1);
    Swipe(40);
    EXPECT_EQ(BannerShown(), 1) << "a nudge snaps back";
    Swipe(-300);
    EXPECT_EQ(BannerShown(), 2);
    // Both swipes are counted, the nudge that snapped back as well as the one that turned the
    // page. The banner that turned by itself before them adds nothing.
    EXPECT_EQ(CountLogged("ScrollToCenter"), 2);
    EXPECT_EQ(CountLogged("OnSnappingStarted"), 2);

    Tap("banners");
    WaitFor("PopupAnnounceDetail");
    EXPECT_TRUE(TextOf("PopupAnnounceDetail").contains("squeeze your own cards"));
    PressBack();
    WaitUntilGone("PopupAnnounceDetail");

    // From index 2 the two swipes go to 3 and then around to 0.
    Swipe(-300);
    Swipe(-300);
    EXPECT_EQ(BannerShown(), 0) << "it loops";
    Tap("banners");
    EXPECT_TRUE(WaitFor("Lobby/tabSet0"));
}

TEST_F(NoticesJourney, ABannerWithoutAPictureStaysBlankAndCanLeadToTheShop) {
    Launch();
    // Both images are "0", which stands for no picture, so the banner is drawn without one and
    // still has to react to a tap.
    Push(STOC::S_BANNER_LIST, {{"list", Json::array({{{"bid", 9},
                                                      {"link_type", 3},
                                                      {"link_addr", "104"},
                                                      {"img_home", "0"},
                                                      {"img_lobby", "0"},
                                                      {"sort_num", 0}}})}});
    EXPECT_EQ(Find("banner9/picture")->property("name"), "");
    Tap("banners");
    Step(1);
    EXPECT_TRUE(TextOf("PopupShop").contains("not available"));
    SavePicture("lobby/shop");
}

TEST_F(NoticesJourney, InAppLinksOpenTheirPopupsOrTheirGames) {
    Launch();
    auto& banners = DataPool::BannerInfo::Instance();
    const auto follow = [&](const char* address) {
        // Each call reuses bid 9 with another address, so the old list is disposed of before the
        // new one is set and the tap follows the new link.
        banners.Dispose();
        banners.SetBannerList(Json::array({{{"bid", 9},
                                            {"link_type", 3},
                                            {"link_addr", address},
                                            {"img_home", "0"},
                                            {"img_lobby", "0"},
                                            {"sort_num", 0}}}));
        Tap("banners");
        Step(1);
    };

    follow("109");
    ASSERT_TRUE(Find("PopupSetting"));
    EXPECT_EQ(Find("PopupSetting")->property("tab").toInt(), PopupSetting::Betting);
    PressBack();
    WaitUntilGone("PopupSetting");

    follow("101");
    EXPECT_TRUE(WaitFor("PopupProfile")) << "once the player's own picture is in";
    PressBack();
    WaitUntilGone("PopupProfile");

    follow("1");
    EXPECT_TRUE(Find("channel10106")) << "a number outside the table is a game";
    Tap("home");
    Step(0.5);
    follow("baccarrat_gold");
    EXPECT_TRUE(Find("GoldLobby"));
    EXPECT_EQ(DataPool::LobbyState::Instance().CurrentTab, NetCommon::HOLDEM_SUB_TYPE::free_ring)
        << "a gold link opens the gold lobby on the tab that it had";
}

TEST_F(NoticesJourney, TheTickerOpensTheNoticeThatItShowsEvenAmongNamesakes) {
    Launch();
    auto& notices = DataPool::AnnounceInfo::Instance();
    // With equal titles the ticker cannot find its notice by text. After five seconds it shows its
    // second entry, and the request has to carry that entry's ID, 2. The titles are changed in
    // place, so the event has to be raised by hand for the views to notice.
    for (auto& notice : notices.AnnounceList) notice.Title = "Namesake";
    notices.OnUpdateAnnounceList.Raise();
    Step(5);
    Tap("ticker");
    WaitFor("PopupAnnounceDetail");
    EXPECT_EQ(LastRequest(CTOS::C_ANNOUNCE_DETAIL).at("id"), 2);
}

TEST_F(NoticesJourney, TheListOpensANotice) {
    Launch();
    Tap("notices");
    Step(1);
    SavePicture("lobby/notices");
    Tap("notice4");
    WaitFor("PopupAnnounceDetail");
    EXPECT_TRUE(TextOf("PopupAnnounceDetail").contains("Weeks begin on Monday"));
    SavePicture("lobby/notice");
}

TEST_F(NoticesJourney, ABroadcastTakesTheTickersPlaceAndAnImportantOneIsNotCutShort) {
    Launch();
    // Kind 1 is not shown here, and a packet without nType is not treated as kind 0: neither
    // creates the broadcast item.
    Broadcast(1, "Hidden");
    Push(STOC::S_BROADCAST_NOTICE, {{"msg", "Incomplete"}});
    EXPECT_FALSE(Find("broadcast"));

    // The kind 2 message replaces the ordinary one before it, and the ordinary one after it may
    // not displace it.
    Broadcast(0, "Ordinary");
    Broadcast(2, "Maintenance begins in ten minutes");
    Broadcast(0, "Late");
    Step(1);
    EXPECT_TRUE(TextOf("broadcast").startsWith("Maintenance"));
    EXPECT_FALSE(Find("ticker/current"));
    SavePicture("lobby/broadcast_home");

    const double homeY = Find("broadcast")->y();
    Tap("ringGames");
    Step(0.5);
    // The y axis points down, so a smaller value means that the broadcast sits higher in the lobby
    // than at home.
    EXPECT_LT(Find("broadcast")->y(), homeY);
    SavePicture("lobby/broadcast_lobby");

    Tap("home");
    WaitUntilGone("broadcast", 15);
    EXPECT_TRUE(Find("ticker/current"));
    // No Step follows: once the ticker is back, a new broadcast has to show at once.
    Broadcast(0, "Next");
    EXPECT_TRUE(TextOf("broadcast").startsWith("Next"));
}

TEST_F(NoticesJourney, AMessageBarAlwaysTakesTheNewestLineAndHidesAfterIt) {
    Launch();
    Stage::Instance().Create("BroadcastMessageView", Stage::Instance().SceneLayer(), {{"objectName", "bar"}});
    StepFrame();
    // Unlike the broadcast on the home view, this bar lets a kind 0 line replace one of kind 2.
    // The line is still there after seven seconds, twice over in the bar's text, and gone within
    // three more.
    Broadcast(2, "First");
    Broadcast(0, "Second");
    Step(7);
    EXPECT_EQ(TextOf("bar"), "Second Second");
    StepUntil([&] { return TextOf("bar").isEmpty(); }, 3);
}

}  // namespace
}  // namespace Corvane
