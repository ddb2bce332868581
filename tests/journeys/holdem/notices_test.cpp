#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "journeys/holdem/scene_test.h"
#include "screens/holdem/holdem_main.h"
#include "tables/table_focus.h"

namespace Corvane {
namespace {

using Scene = HoldemSceneTest;

TEST_F(Scene, ActingInTheSecondBeforeTheShotClockKeepsItFromStarting) {
    const QString tid = SitAt(Three({"wait"}));
    Deal(tid, Aces());
    WaitForTurn();
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(tid);
    table->CurrentShotClockState = ShotClockState::Ready;
    WaitUntilGone("table0/timeGauge");
    Act("call");
    Step(1.5);
    EXPECT_FALSE(table->IsShotClockProceeding());
}

TEST_F(Scene, OnlyADeveloperHasTheTableListButtonAndItBuysNothing) {
    SitAt(Three());
    EXPECT_FALSE(Find("tableList"));
    Restart();
    Application::Instance().isDeveloper = true;
    Launch();
    Tap("tableList");
    EXPECT_EQ(CountOf(CTOS::C_TOURNAMENT_ADDON), 0);
}

}  // namespace
}  // namespace Corvane
