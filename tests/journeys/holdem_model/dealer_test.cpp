/*
 * Checks the client's table models against the dealer over many hands, without going through the
 * screen. Each game message feeds the manager's table and a second model that starts from a
 * snapshot in mid-game; a third, the data manager, is refreshed from time to time. At every turn
 * their stacks, bets, pots, board and round are compared with the dealer's state, and at every end
 * the payouts and final stacks with its results.
 */
#include "data/fields.h"
#include "data/player/my_info.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "support/journey_test.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/holdem/holdem_table_manager.h"

namespace Corvane {
namespace {

using NetEvent::GTOC;
using Amounts = std::map<std::string, int64_t>;

// One variant of the test. The number of seats includes Ada's own.
struct Game {
    const char* name;
    int cid;
    int seats;
    int64_t ante;
};

/// Ada plays by feel among house players of very different stacks, and the models are held against the dealer's truth.
class AgainstTheDealer : public JourneyTest, public testing::WithParamInterface<Game> {
protected:
    void SitDown(const Game& game) {
        auto& me = DataPool::MyInfo::Instance();
        SignInByMessages("Ada");
        const Json account = Control({{"cmd", "account"}, {"name", "Ada"}});
        Fields(account).Read("userkey", me.UserKey);
        me.SetNick("Ada");
        // Registered before the table is laid, so that the first snapshot and the messages after
        // it are not missed.
        GAME::NotiGame::Instance().AddRecvListener(this, &AgainstTheDealer::OnNotiGame);

        constexpr int64_t kStacks[] = {350, 20'000, 1300, 40, 6000, 2500, 150, 9000};
        Json players{{{"name", "Ada"}, {"chips", 200'000}, {"then", "house"}}};
        // The offset by the number of seats gives each table size its own mix. With 2 seats the
        // index is (1 + 2) % 8 = 3, so Ada's single opponent has 40, less than the small blind of
        // 100. With 9 seats all eight stacks are used.
        for (int i = 1; i < game.seats; ++i) players.push_back({{"chips", kStacks[(i + game.seats) % 8]}});
        const Json table = Control({{"cmd", "poker.table"},
                                    {"cid", game.cid},
                                    {"size", game.seats},
                                    {"players", players},
                                    {"blinds", {{"sb", 100}, {"bb", 200}, {"ante", game.ante}}}});
        Fields(table).Read("tid", tid_);
        AskForSnapshot();
    }

    void AskForSnapshot() { ReplyTo<LOBBY::JoinTable>(QString::number(GetParam().cid), tid_); }

    /// Steps until a turn starts or a hand ends, and says which.
    GTOC NextMoment() {
        // Cleared first, so that a moment already dealt with does not end the wait. If several
        // come in during one step, the last one counts.
        moment_.reset();
        StepUntil([this] { return moment_.has_value(); }, 120, "the next turn");
        return *moment_;
    }

    static void ExpectTurn(const HoldemModel& model, const Json& truth) {
        const Json& hand = truth["hand"];
        Json seats = Json::array();
        // Works on a copy of the dealer's seat and overwrites name, chips and bet with the model's
        // values. Comparing the whole list then leaves only those three as possible differences,
        // and a failure prints complete seats.
        for (Json seat : truth["seats"]) {
            const auto& player = model.PlayerInfos.At(GameDefine::SeatNum(seat["seat"].get<int>()));
            seat.update({{"name", player->Name}, {"chips", player->Chips}, {"bet", player->BetAmount}});
            seats.push_back(seat);
        }
        EXPECT_EQ(seats, truth["seats"]);
        // The loop visits only the dealer's seats, so a player left over in the model would be
        // noticed only here.
        EXPECT_EQ(model.PlayerInfos.size(), seats.size());
        EXPECT_EQ(model.GameOrder.size(), hand["players"].size());
        EXPECT_EQ(Json(model.MainPot), hand["mainPot"]);
        EXPECT_EQ(Json(model.SidePot), hand["sidePot"]);
        EXPECT_EQ(Json(std::vector(model.CommunityCards.begin(), model.CommunityCards.end())), hand["board"]);
        EXPECT_EQ(Json(ToNumber(model.CurrentRound())), hand["round"]);
        EXPECT_EQ(Json(ToNumber(model.CurrentTurn())), truth["turn"]["seat"]);
    }

    static void ExpectResult(const HoldemModel& model, const Json& hand) {
        // Every pot other than 0 counts as a side pot, and a player's shares of them are added up:
        // 300 from pot 1 and 200 from pot 2 give 500 under "Bo side". The comparison therefore
        // does not depend on how the side pots are numbered.
        const auto share = [](const std::string& name, int potId) { return name + (potId ? " side" : " main"); };
        Amounts paid;
        for (const Json& winner : hand["winners"]) {
            paid[share(winner["name"].get<std::string>(), winner["potId"].get<int>())] +=
                winner["amount"].get<int64_t>();
        }
        Amounts shown;
        for (const WinPotInfo& pot : model.WinPotInfos) {
            for (const Winner& winner : pot.Winner) {
                shown[share(model.PlayerInfos.At(winner.SeatNum)->Name.toStdString(), pot.PotID)] += winner.WinAmount;
            }
        }
        EXPECT_EQ(shown, paid);
        for (const Json& player : hand["players"]) {
            EXPECT_EQ(Json(model.PlayerInfos.At(GameDefine::SeatNum(player["seat"].get<int>()))->Chips),
                      player["chips"]);
        }
    }

    QString tid_;
    /// Built afresh from each snapshot, and fed from there on.
    std::unique_ptr<HoldemTable> latecomer_;

private:
    void OnNotiGame(const Json& reply) {
        const auto gtoc = Fields(reply.at("data")).Get<GTOC>("gtoc");
        const Json& pack = reply.at("data").at("pack");
        HoldemTableManager::Instance().OnNotiGame(gtoc, Fields(pack).Get<QString>("tid"), pack);
        // A snapshot replaces the latecomer with a new model, so nothing from its earlier life can
        // hide a gap in the snapshot. Messages before the first snapshot reach only the manager.
        if (gtoc == GTOC::GAME_INFO) {
            latecomer_ = std::make_unique<HoldemTable>();
            EXPECT_TRUE(latecomer_->SetTableInfo(pack));
        } else if (latecomer_) {
            latecomer_->Apply(gtoc, pack);
        }
        // Noted last, after both models have taken the message, so they are ready to be compared
        // when NextMoment returns.
        if (gtoc == GTOC::TURN_START || gtoc == GTOC::END_GAME) moment_ = gtoc;
    }

    std::optional<GTOC> moment_;
};

TEST_P(AgainstTheDealer, TheModelsAgreeAtEveryTurnAndEveryEnd) {
    constexpr int kHands = 50;
    constexpr int kTurnsBetweenSnapshots = 5;
    SitDown(GetParam());
    const HoldemTablePtr table = HoldemTableManager::Instance().Item(tid_);
    ASSERT_TRUE(table);

    int sidePots = 0;
    // Stops at the first failure, since a model that has gone wrong once would fail on every later
    // turn too.
    for (int hands = 0, turns = 0; hands < kHands && !HasFailure();) {
        if (NextMoment() == GTOC::END_GAME) {
            const Json hand = Control({{"cmd", "poker.results"}, {"tid", tid_}})["hands"].back();
            SCOPED_TRACE(hand.dump());
            ExpectResult(*table, hand);
            ExpectResult(*latecomer_, hand);
            // Adds one for a hand with more than one pot.
            sidePots += hand["pots"].size() > 1;
            ++hands;
            continue;
        }
        const Json truth = Control({{"cmd", "poker.state"}, {"tid", tid_}});
        SCOPED_TRACE(truth.dump());
        // The dealer's state was read before the snapshot is asked for, and both describe the same
        // turn. On turns 5, 10 and so on the latecomer is checked fresh from its snapshot; on the
        // turns between, after applying single messages.
        if (++turns % kTurnsBetweenSnapshots == 0) {
            AskForSnapshot();
            HoldemDataManager::Instance().SetTableInfo(tid_);
            ExpectTurn(HoldemDataManager::Instance(), truth);
        }
        ExpectTurn(*table, truth);
        ExpectTurn(*latecomer_, truth);
    }
    // Two players cannot form a side pot. With more there must be at least one, or the side pot
    // checks above would have compared nothing.
    EXPECT_EQ(sidePots > 0, GetParam().seats > 2) << "The stacks are meant to bring side pots about";
}

constexpr int kHoldem = 10101;
constexpr int kOmaha = 10201;

// An ante of 60 is more than the shortest stack of 40 can pay, and one of 200 equals the big
// blind. The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(, AgainstTheDealer,
                         testing::Values(Game{"HeadsUp", kHoldem, 2, 0}, Game{"HeadsUpWithAntes", kHoldem, 2, 60},
                                         Game{"SixWithAntes", kHoldem, 6, 60}, Game{"Nine", kHoldem, 9, 0},
                                         Game{"NineWithAntes", kHoldem, 9, 200}, Game{"Omaha", kOmaha, 5, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Corvane
