/*
 * Sends changes of seats, players and focus to joined tables and checks the user's state, the
 * turning of the seats and the messages sent back. Most tests begin with a snapshot, some of them
 * in the middle of a hand, and then send single events. Where the registry's table and the screen
 * could differ, both are read. The last test drives the focus itself through scenes, channels and
 * observer counts.
 */
#include "data/lobby/lobby_state.h"
#include "table_test.h"

namespace Corvane {
namespace {

using enum SeatNum;

class Seats : public TableTest {
protected:
    /// On the flop, with the user to act and facing a raise from 200 to 600.
    static Json RunningHand() {
        // Nested objects are merged, so the table keeps its blinds and id from the idle snapshot,
        // while the players' array is replaced as a whole. The board, the current turn and the
        // bets are JSON inside text, hence the escaped quotes.
        return With(Snapshot("A"), R"({"table":{"gameWinners":[{"playerName":"P3"}],
            "game":{"id":"A-4", "roundName":2, "pot":500, "mainPot":300, "board":"[\"KH\",\"9C\",\"7D\"]",
                "curTurnPlayer":"{\"roundName\":2, \"seatNum\":1, \"turnStartTime\":null, \"isShotClock\":false}"},
            "players":[
                {"name":"P1", "folded":false, "allIn":false, "dealBtnOffset":3, "isPayPostBlind":false,
                    "turnBet":"{\"action\":\"bet\", \"amount\":200, \"roundName\":2}"},
                {"name":"P2", "folded":false, "allIn":false, "dealBtnOffset":1, "isPayPostBlind":false,
                    "turnBet":"{\"action\":\"raise\", \"amount\":600, \"roundName\":2}"},
                {"name":"P3", "folded":true, "allIn":false, "dealBtnOffset":2, "isPayPostBlind":false,
                    "turnBet":"{\"action\":\"fold\", \"amount\":200, \"roundName\":1}"}]}})");
    }

    void Change(int seat, const char* changes) {
        // The full entry is sent with the changes on top. An empty change therefore reports the
        // player as present again, with the default stack.
        Send(GTOC::USER_STATE_CHANGE, {{"user", With(SeatEntry(seat), changes)}});
    }
};

TEST_F(Seats, ASnapshotResumesARunningHandWithoutTheLastOnesWinners) {
    Join(RunningHand());
    for (const HoldemModel* model : std::initializer_list<HoldemModel*>{&Screen(), &Table()}) {
        // The side pot is what the total of 500 holds beyond the main pot of 300.
        EXPECT_EQ(std::pair(model->MainPot, model->SidePot), std::pair(300L, 200L));
        // The last raise went from 200 to 600, a step of 400, so the next must reach at least 600
        // + 400 = 1000.
        EXPECT_EQ(model->MinRaise(), 1000);
        EXPECT_EQ(model->MyPlayState(), PlayState::Betting);
        EXPECT_TRUE(Player(3, *model).Folded);
        EXPECT_FALSE(Player(3, *model).Winner);
        // P3's 200 was bet on the street before, so the fold is kept but the amount is not.
        EXPECT_EQ(Player(3, *model).BetAmount, 0);
    }
    EXPECT_EQ(focus.HandID(), "A-4");
}

TEST_F(Seats, ComingBackAfterASnapshotRestoresTheControls) {
    Join(RunningHand());
    Change(1, R"({"isEmpty":true})");
    EXPECT_EQ(Screen().MyPlayState(), PlayState::Away);
    Change(1, "{}");
    EXPECT_EQ(Screen().MyPlayState(), PlayState::Betting);

    // Once the hand is over there is nothing left to act on, so the same return now yields no
    // controls.
    End({Share(1, 0, 5)}, {Result(1, "AS AD"), Result(2, "QS QD")});
    Change(1, R"({"isEmpty":true})");
    Change(1, "{}");
    EXPECT_EQ(Screen().MyPlayState(), PlayState::None);
}

TEST_F(Seats, SittingDownTurnsTheTableAndLosingTheSeatSaysWhy) {
    Json snapshot = Snapshot("A");
    // Removes the user's own seat from the snapshot, which makes the user an observer.
    snapshot["seats"].erase(0);
    Join(snapshot);
    EXPECT_TRUE(Screen().IsObserver());

    // The user's entry, moved to seat 4. With six places the table turns by three, so that seat 4
    // is shown at place 1 and seat 3, just before it, wraps round to place 6.
    Send(GTOC::ADD_PLAYER, With(SeatEntry(1, 1500), R"({"seatNum":4})"));
    EXPECT_EQ(Screen().MyPlayState(), PlayState::Waiting);
    EXPECT_EQ(Screen().SeatPos.at(SeatNum4), SeatNum1);
    EXPECT_EQ(Screen().SeatPos.at(SeatNum3), SeatNum6);
    EXPECT_EQ(Screen().SeatStates.at(SeatNum4).State, NetCommon::INGAME_SEAT_STATE::sit_seat);

    Send(GTOC::REMOVE_PLAYER, {{"seatNum", 4}, {"name", "P1"}});
    EXPECT_TRUE(Screen().IsObserver());
    EXPECT_TRUE(Screen().ShowPopupShop);
    EXPECT_FALSE(Screen().ShowPopupAwayNoti);
    // With the user gone the turning is undone, and seat 4 is shown at its own place again.
    EXPECT_EQ(Screen().SeatPos.at(SeatNum4), SeatNum4);
}

TEST_F(Seats, AnEventForAnUnknownTableSeatOrNameChangesNothing) {
    Join(RunningHand());
    // Ends the hand first, so that P1's shown cards are part of the state that the events below
    // must leave alone.
    End({Share(1, 0, 5)}, {Result(1, "AS AD"), Result(2, "", R"({"folded":true})")});
    // Reads the joined table, not the screen, and includes the number of seat states, so an entry
    // created for an unknown seat would show up too.
    const auto state = [] {
        QString text =
            Format("{0} {1} {2}", Table().CurrentCallAmount, Table().SeatStates.size(), Table().ShotClockSec);
        for (const auto& p : Table().PlayerInfos.Values()) {
            text += Format(" {0} {1} {2} {3} {4}", p->Name, p->Chips, p->BetAmount, p->Away, p->HandCards.join(""));
        }
        return text + Registry().TIDList().join("");
    };
    const QString before = state();

    Act(GTOC::BET, 2, 9000, "Z");
    Act(GTOC::BET, 8, 9000);
    Send(GTOC::ADD_PLAYER, SeatEntry(42));
    // Here the seat exists but the name does not, and in the next message it is the other way
    // round. Neither half may be enough to remove a player.
    Send(GTOC::REMOVE_PLAYER, {{"seatNum", 2}, {"name", "P8"}});
    Send(GTOC::REMOVE_PLAYER, {{"seatNum", 8}, {"name", "P2"}});
    Change(8, R"({"isEmpty":true})");
    Change(2, R"({"isEmpty":true, "name":"P8"})");
    Send(GTOC::PRIVATE_CARD_OPEN, {{"seatNum", 8}, {"cards", {"2S", "2D", "3S"}}});
    Send(GTOC::SEAT_STATE_CHANGE, {{"seatState", {{"seatNum", 42}, {"state", 1}, {"userkey", 8}}}});
    Send(GTOC::TMT_SHOTCLOCK_USE, {{"name", "P8"}, {"sec", 30'000}});
    EXPECT_EQ(state(), before);
}

TEST_F(Seats, AReservationIsKeptOnlyAtTheTableOnScreen) {
    Join(Snapshot("A"));
    Join(Snapshot("B"));
    // The userkey is the user's own. With A on screen its reservation stands, whereas the one at B
    // is answered with a message that switches it off.
    const Json reserved{{"seatState", {{"seatNum", 5}, {"state", 1}, {"reserveTime", nullptr}, {"userkey", 1}}}};
    Send(GTOC::SEAT_STATE_CHANGE, reserved, "A");
    Send(GTOC::SEAT_STATE_CHANGE, reserved, "B");

    EXPECT_TRUE(Screen().SeatStates.at(SeatNum5).IsReserve());
    EXPECT_FALSE(Table("B").SeatStates.contains(SeatNum5));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second["tid"], "B");
    EXPECT_EQ(sent[0].second["bOn"], false);
}

TEST_F(Seats, TheFocusFollowsTheSceneAndTheChannel) {
    Join(Snapshot("A"));
    Screen().SetGameState(GameState::Betting);
    // Without an open scene the betting state is stored as plain progress. It is accepted as such
    // further down, while a scene is open.
    EXPECT_EQ(Screen().GameState(), GameState::InProgress);
    Scene* first = OpenScene();
    Scene* second = OpenScene();
    // Closing the older scene must not end the newer one's activity, as happens when scenes
    // overlap during a change.
    Component::Destroy(first);
    Screen().SetGameState(GameState::Betting);
    EXPECT_EQ(Screen().GameState(), GameState::Betting);
    Component::Destroy(second);
    EXPECT_FALSE(focus.IsActiveGameMain());

    DataPool::LobbyState::Instance().CurrentTab = SubType::baccarrat_gold;
    focus.SetCID("999");
    focus.SetCID("");
    EXPECT_FALSE(focus.IsGameTypeHoldem());
    EXPECT_EQ(TableFocus::LastTID(), "A");

    // More seated than the server counted at the table: nobody watches, rather than a negative count.
    std::vector<int32_t> counts;
    focus.OnUpdateObserverCount.Add(this, [&](int32_t count) { counts.push_back(count); });
    focus.TotalTableUser = 3;
    // With 3 users at the table, 5 seated would give -2 and is reported as 0, as is a direct count
    // of -3. With 1 seated, 2 remain as observers.
    focus.UpdateOberserverCount(5);
    focus.SetObserverCount(-3);
    focus.UpdateOberserverCount(1);
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 0, 2}));

    int announced = 0;
    focus.OnUpdateTID.Add(this, [&] { ++announced; });
    focus.SetTID("");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(TableFocus::LastTID(), "");
}

}  // namespace
}  // namespace Corvane
