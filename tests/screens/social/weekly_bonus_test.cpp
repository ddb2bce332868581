/*
 * Feeds the weekly bonus popup a server reply and reads its countdown while the clock is stepped
 * through the last day and past the end. The reply carries only the season's start, so the popup
 * has to work out the end itself.
 */
#include "data/server_info.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class WeeklyBonusTest : public ClientTest {
protected:
    /// Opens the popup on a season that ends after `left`, with `taken` steps behind the player.
    void Open(TimeSpan left, int taken) {
        OpenWindow();
        CommonUtil::ShowPopup("PopupWeeklyBonus");
        StepFrame();
        // A season lasts seven days, so the start is set back from the wanted end: with 26 h left
        // it began 142 h ago.
        const DateTime start = DataPool::ServerInfo::Instance().ServerTimeNow() + left - 7 * CommonDefine::Day;
        const Json info{
            {"recvSeq", taken}, {"is_today_recv", false}, {"seasonTime", ToUtc(start).toString(Qt::ISODateWithMs)}};
        NetworkManager::Instance().Recv({{"stoc", NetEvent::STOC::S_WEEK_BONUS_GET_INFO}, {"data", {{"info", info}}}});
        StepFrame();
    }
    QString Remain() { return Find("PopupWeeklyBonus")->property("remain").toString(); }
};

TEST_F(WeeklyBonusTest, TheSeasonCountsDownInDaysAndThenInHours) {
    const QString left = CommonUtil::GetTranslationCommon(162);
    Open(26h, 3);
    EXPECT_EQ(Remain(), Format("1{0} 02:00:00 {1}", CommonDefine::DAY(), left));
    EXPECT_EQ(FindAll("taken").size(), 3);
    Step(2);
    EXPECT_TRUE(Find("day4")->property("highlighted").toBool());

    // Two seconds have already passed, so this makes 2 h 30 s since opening and leaves about
    // 23:59:30, now without a day part.
    Step(2 * 3600 + 30 - 2);
    EXPECT_TRUE(Remain().startsWith("23:59:")) << Remain().toStdString();
    EXPECT_TRUE(Remain().endsWith(' ' + left));
    // Goes some 30 s past the end; the text stops at zero and does not turn negative.
    Step(24 * 3600);
    EXPECT_EQ(Remain(), "00:00:00 " + left);
    Step(5);
    EXPECT_EQ(Remain(), "00:00:00 " + left);
}

}  // namespace
}  // namespace Corvane
