/*
 * Times the ranking popup with 10,000 players: opening it until a player row is there, and
 * scrolling through it. Both benchmarks use a client that prepares one large reply in its
 * constructor, so that building it is not timed. Scrolling also counts the list's row objects, to
 * show whether they grow with the distance scrolled.
 */
#include <benchmark/benchmark.h>

#include "data/player/my_info.h"
#include "data/tournament/tournament_rank_info.h"
#include "foundation/popups.h"
#include "support/data_samples.h"

namespace Corvane {
namespace {

constexpr uint kID = 7;
constexpr int kPlayers = 10'000;

/// A running tournament, of whose players half are out.
class BigField : public Harness {
public:
    BigField() {
        using namespace Samples;
        OpenWindow();
        DataPool::MyInfo::Instance().SetLocation(CommonDefine::Location::Lobby);
        ListTournaments({Tournament(kID, -1h, Json{{"reg_cnt", kPlayers}})});
        // Steps of two make 5,000 live and 5,000 dropped players, which agrees with liveCnt.
        for (int i = 0; i < kPlayers; i += 2) {
            // Chips lie between 1 and 90,001 and are out of order: player 12 has 1 + 95028 % 90001
            // = 5028.
            reply_["rankList"].push_back(
                {{"userkey", i}, {"nick", Format("Live{0}", i)}, {"chip", 1 + i * 7919 % 90'001}});
            reply_["dropList"].push_back(Json{{"nick", Format("Out{0}", i)}, {"dropTime", i}}.dump());
        }
    }

    /// The popup, the server's reply, and the players tab.
    void OpenRanking() {
        // Hiding the popup of the previous iteration makes each one start from a closed ranking.
        CommonUtil::HideCurrentVisiblePopup();
        CommonUtil::GetPopup("PopupTournament", {{"mttID", kID}})->Show(false, true);
        StepFrame();
        DataPool::TournamentRankInfo::Instance().SetTournamentRankList(kID, reply_);
        Tap("playerTab");
        WaitFor("ranking/player");
    }

private:
    Json reply_{{"prizeSum", 0}, {"liveCnt", kPlayers / 2}, {"tmt_nick", "Live5000"}};
};

// Budget: 100 ms.
void OpenARankingOfTenThousand(benchmark::State& state) {
    BigField client;
    for (auto _ : state) client.OpenRanking();
}
BENCHMARK(OpenARankingOfTenThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

// Budget: as many row objects at the end of the list as after its first pages.
void ScrollARankingOfTenThousand(benchmark::State& state) {
    BigField client;
    client.OpenRanking();
    QQuickItem* list = client.Find("ranking/list");
    const auto* rows = list->property("contentItem").value<QQuickItem*>();
    int page = 0;
    for (auto _ : state) {
        list->setProperty("contentY", ++page * 950);
        client.StepFrame();
        // Each page overwrites its counter, so the first keeps the count at page 10 and the second
        // that of the last page.
        state.counters[page <= 10 ? "rowsAfterTenPages" : "rowsAtTheEnd"] =
            static_cast<double>(rows->childItems().size());
    }
}
BENCHMARK(ScrollARankingOfTenThousand)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace Corvane
