#include <QClipboard>
#include <QGuiApplication>

#include "data/lobby/announce_info.h"
#include "data/player/membership_info.h"
#include "data/popups.h"
#include "foundation/popups.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using namespace CommonUtil;
using CommonDefine::RecvType;

class SharedPopups : public ClientTest {
protected:
    SharedPopups() { OpenWindow(); }

    /// Opens a notice as the player does, with the server's answers.
    void OpenNotice(const char* content, int linkType, const char* link) {
        const Json notice{
            {"id", 7}, {"title", "Double rakeback all weekend"}, {"regTime", "2026-01-05 09:30:00"}, {"sort_num", 1}};
        auto& notices = DataPool::AnnounceInfo::Instance();
        notices.SetAnnounceList({{"reqPage", 0}, {"total", 1}, {"list", Json::array({notice})}});
        // The popup stays hidden until the detail arrives, so the list comes first, then this
        // call, then the answer.
        ShowPopupAnnounceDetail(7);
        EXPECT_FALSE(GetVisiblePopup("PopupAnnounceDetail"));
        notices.SetAnnounceDetail({{"id", 7}, {"content", content}, {"link_type", linkType}, {"link_addr", link}});
        EXPECT_EQ(requests.Take(), R"(C_ANNOUNCE_DETAIL {"id":7})");
    }

    /// Something visible under the name of a popup that this test has no use for.
    static Popup* ShowStandIn(const QString& name, bool queued) {
        Popup* popup = GetPopup("PopupNoButton");
        // Lookups go by popupName, so a plain popup can pass for another once it is renamed.
        popup->popupName = name;
        popup->Show(queued, true);
        return popup;
    }

    RequestLog requests;
};

TEST_F(SharedPopups, ARewardShowsItsKind) {
    const std::tuple<RecvType, const char*, bool, bool> kinds[] = {
        {RecvType::Chip, "Chips received!", true, false},
        {RecvType::Gold, "Gold received!", false, true},
        {RecvType::ChipGold, "받으셨습니다.", true, true},
        {RecvType::Ticket, "Ticket received!", false, false}};
    for (const auto& [kind, text, chip, gold] : kinds) {
        // Amounts are in millionths, so 1'250'000'000 reads as $1,250.
        ShowPopupReceive(1'250'000'000, kind);
        Step(1);
        EXPECT_EQ(TextOf("amount") + ' ' + TextOf("received"), QString("$1,250 ") + text);
        EXPECT_EQ(std::pair(!!Find("chip"), !!Find("gold")), std::pair(chip, gold));
        SavePicture("widgets/receive_" + EnumName(kind));
        Tap("confirm");
        // The next round looks for the same item names, so the old popup has to be gone first.
        WaitUntilGone("PopupReceive");
    }
}

TEST_F(SharedPopups, ARewardClosesTheWheelThatGaveItBeforeCallingBack) {
    Popup* wheel = ShowStandIn("PopupDailyWheel", true);
    // An empty optional means the callback has not run, which a plain bool could not tell apart
    // from a wheel already hidden.
    std::optional<bool> wheelShown;
    ShowPopupReceive(5, RecvType::Chip, [&] { wheelShown = wheel->IsShown(); });
    Tap("confirm");
    EXPECT_EQ(wheelShown, std::nullopt);
    Step(1);
    EXPECT_EQ(wheelShown, false);
}

TEST_F(SharedPopups, OnlyAYesEntersTheTournament) {
    ShowTournamentEnterPopup(31);
    Tap("left");
    ShowTournamentEnterPopup(31, true);
    Step(1);
    PressBack();
    Step(1);
    // Neither the left button nor the back key may send anything.
    EXPECT_EQ(requests.Take(), "");

    ShowTournamentEnterPopup(31);
    Tap("right");
    WaitFor("PopupLoading");
    EXPECT_THAT(requests.Take().toStdString(), testing::StartsWith(R"(C_TOURNAMENT_ENTER {"mtt_id":"31")"));

    HideLoading();
    int left = 0;
    // With a callback given, the right button calls it once and sends no entry request.
    ShowTournamentEnterPopup(31, false, [&] { ++left; });
    Tap("right");
    Step(1);
    EXPECT_EQ(std::pair(left, requests.Take()), std::pair(1, QString()));
}

TEST_F(SharedPopups, AnEmptyNoticeIsFetchedOnceAndClosesBackToItsList) {
    ShowStandIn("PopupAnnounce", false);
    OpenNotice("", 0, "");
    EXPECT_FALSE(Find("link"));
    Tap("dismiss");
    WaitUntilGone("PopupAnnounceDetail");
    Step(1);
    // OpenNotice has already taken the one detail request, so an empty log here means that closing
    // did not fetch again.
    EXPECT_EQ(requests.Take(), "");
}

TEST_F(SharedPopups, ANoticesLinkIsCopiedOrOpenedButNeverRun) {
    OpenNotice("From Friday to Sunday every gold table pays double rakeback.\n\nUse the code <b>WEEKEND</b>.", 2,
               "WEEKEND");
    SavePicture("widgets/notice");
    Tap("link");
    // Link type 2 puts the address on the clipboard, and the notice stays open with a toast to
    // confirm it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "WEEKEND");
    EXPECT_TRUE(Find("PopupAnnounceDetail") && WaitFor("Toast"));
    HideCurrentVisiblePopup();

    // Type 1 opens its address, but a file address is turned down with one log entry.
    OpenNotice("Click", 1, "file:///bin/sh");
    Tap("link");
    EXPECT_EQ(CountLogged("Refused to open"), 1);
}

TEST_F(SharedPopups, ABreakCountsDownButABlockedAccountIsLoggedOut) {
    int logouts = 0;
    DataPool::MembershipInfo::Instance().OnLogoutRequested.Add(this, [&] { ++logouts; });

    ShowPopupLimitNotice(kStartTime + 90s);
    Step(0.5);
    // 89.5 seconds are left, and the fraction is dropped rather than rounded up.
    EXPECT_EQ(TextOf("timer").trimmed(), "01:29");
    SavePicture("widgets/limit_break");
    WaitUntilGone("PopupLimitNotice", 92);
    // When the break runs out the popup closes by itself and asks the server for new figures,
    // without a logout.
    EXPECT_TRUE(requests.Take().startsWith("C_GET_LOSE_CHIP_INFO"));
    EXPECT_EQ(logouts, 0);

    // With true the popup shows a date instead of a countdown, and confirming it requests the
    // logout.
    ShowPopupLimitNotice(FromQt(QDateTime({2026, 3, 9}, {0, 30})), true);
    Step(1);
    EXPECT_EQ(TextOf("targetDate"), "2026y 03mo 09d");
    SavePicture("widgets/limit_date");
    Tap("confirm");
    Step(1);
    EXPECT_EQ(logouts, 1);
}

}  // namespace
}  // namespace Corvane
