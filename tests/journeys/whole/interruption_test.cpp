#include "foundation/popups.h"
#include "journeys/whole/whole_test.h"
#include "screens/holdem/cards/river_card_ani.h"

namespace Corvane {
namespace {

/// Cuts the player off whenever the table has had something to say. Events that come together count as one moment.
template <class Base>
class Interrupted : public Base {
protected:
    Interrupted() {
        GAME::NotiGame::Instance().AddRecvListener(this, [this](const Json&) { hasNews_ = true; });
    }

    static int Hands() { return FromEnvironment("CORVANE_HANDS", 2); }

    bool HasNews() const { return hasNews_; }

    /// The first hand has a drop at every moment and the second a spell in the background; later ones mix them, and
    /// let some moments pass.
    void InterruptIfNews(int hand, const Action& check) {
        if (!HasNews()) return;
        const int way = hand < 2 ? hand : this->Roll(4);
        try {
            if (way == 0) this->Reconnect();
            if (way == 1) VisitTheBackground();
            if (way < 2) check();
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                Format("Hand {0}, {1}: {2}", hand, way == 0 ? "a drop" : "the background", failure.what())
                    .toStdString());
        }
        hasNews_ = false;
    }

private:
    void VisitTheBackground() {
        this->ClearRequests();
        Application::Instance().SetPaused(true);
        this->Step(0.1 + this->Roll(5) * 0.1);
        Application::Instance().SetPaused(false);
        this->AwaitReentry();
    }

    bool hasNews_ = false;
};

class HoldemInterruption : public Interrupted<WholeHoldemTest> {
protected:
    /// Checks and calls through the interruptions, at whichever table is Ada's.
    void PlayUntil(int hand, const std::function<QString()>& myTable, const std::function<bool()>& isDone) {
        for (int moment = 0; moment < 200; ++moment) {
            const bool wasDone = isDone();
            InterruptIfNews(hand, [&] {
                // A payout takes the screen longer to catch up with than anything else, and a river that the dealer
                // turns once the table is back has its slow reveal to play first.
                const auto isSlowOnPurpose = [&] {
                    const auto* river = Holdem::RiverCardAni::Instance();
                    return Optional(TableState(myTable())["hand"], "winners").is_array() ||
                           (river && river->isVisible());
                };
                AwaitNoDifference([&] { return isSlowOnPurpose() ? QString() : DifferenceFrom(myTable()); }, 2);
                AwaitNoDifference([&] { return DifferenceFrom(myTable()); }, 7);
            });
            if (wasDone) return;
            if (IsMyTurn(myTable())) {
                Call();
            } else {
                StepUntil([&] { return HasNews() || isDone(); }, 30, "the next event");
            }
        }
        FAIL() << "the table goes round in circles";
    }

    /// Creates a tournament of three tables, and takes a seat in it.
    void EnterTournament() {
        mttID_ =
            Control({{"cmd", "tournament.create"}, {"startInMs", 5000}, {"housePlayers", 12}, {"housePlay", "fold"}})
                .at("mtt_id")
                .get<uint32_t>();
        Launch();
        OpenCardsAtOnce();
        Tap("goldTournaments");
        CommonUtil::ShowPopupWith("PopupTournament", {{"mttID", mttID_}});
        Tap("PopupTournament/register");
        Tap("PopupTournamentReg/confirm");
        StepUntil([&] { return !MyTournamentTable().isEmpty(); }, 120, "a seat");
        WaitForTable(MyTournamentTable());
    }

    QString MyTournamentTable() {
        const Json state = Control({{"cmd", "tournament.state"}, {"mtt_id", mttID_}});
        for (const Json& entry : state.at("entries")) {
            if (entry.at("name") == "Ada") return CommonUtil::ConvertTo<QString>(entry.at("tid"));
        }
        return {};
    }

    /// Ada's opponents are out when their hand is over, which breaks her table up.
    void MoveThroughInterruptions(int way) {
        EnterTournament();
        const QString first = MyTournamentTable();
        StepUntil([&] { return !IsBetweenHands(first); }, 60, "the first hand");
        Json opponents = Json::array();
        for (const Json state = TableState(first); const Json& seat : state.at("seats")) {
            if (seat.at("name") != "Ada") opponents.push_back(seat.at("name"));
        }
        Control({{"cmd", "tournament.eliminate"}, {"mtt_id", mttID_}, {"names", opponents}});

        const auto myTable = [&] { return MyTournamentTable(); };
        PlayUntil(way, myTable, [&] { return myTable() != first; });
        StepUntil([&] { return IsMyTurn(myTable()); }, 120, "a turn at the new table");
        ExpectTheDealersTable(myTable(), 2);
        Call();
    }

private:
    void Call() {
        WaitFor("betting", 3);
        Tap("betting/call");
        Settle();
        if (!HasNews()) throw std::runtime_error("The dealer never heard the call");
    }

    uint32_t mttID_ = 0;
};

TEST_F(HoldemInterruption, AtEveryMomentOfAHand) {
    const QString tid = SitAt({{"players", {Me(Dollars(100 + Hands())), Caller("Bo")}}});
    OpenCardsAtOnce();
    for (int hand = 0; hand < Hands(); ++hand) {
        Deal(tid);
        PlayUntil(
            hand, [&] { return tid; }, [&] { return IsBetweenHands(tid); });
        ExpectTheDealersTable(tid, 0);
    }
}

TEST_F(HoldemInterruption, ByDropsDuringATournamentMove) {
    MoveThroughInterruptions(0);
}

TEST_F(HoldemInterruption, ByTheBackgroundDuringATournamentMove) {
    MoveThroughInterruptions(1);
}

using BaccaratInterruption = Interrupted<WholeBaccaratTest>;

TEST_F(BaccaratInterruption, AtEveryMomentOfAHand) {
    SitDown();
    for (int hand = 0; hand < Hands(); ++hand) {
        Table({{"player", Json::array({"4S", "5H"})}, {"banker", Json::array({"KD", "7C"})}});
        const int64_t before = Gold();
        Bet();
        const auto isPaid = [&] { return Gold() > before; };
        for (bool wasPaid = false; !wasPaid;) {
            StepUntil([&] { return HasNews() || isPaid(); }, 30, "the next event");
            wasPaid = isPaid();
            InterruptIfNews(hand, [&] { ExpectTheDealersStacks(isPaid() ? 9 : 1); });
        }
        EXPECT_EQ(Gold() - before, HoldemJourney::Dollars(1));
        WaitForPhase(Phase::BCR_BetStart);
        ExpectTheDealersStacks(1);
    }
    Bet();
}

}  // namespace
}  // namespace Corvane
