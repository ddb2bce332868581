#pragma once

#include <iostream>
#include <random>

#include "data/settings/game_setting_info.h"
#include "data/texts/money_text.h"
#include "engine/random.h"
#include "flow/game/game_manager.h"
#include "foundation/convert.h"
#include "protocol/messages/game.h"
#include "screens/holdem/cards/card.h"
#include "screens/holdem/felt/current_table.h"
#include "support/baccarat_journey.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"
#include "tables/baccarat/baccarat_data_manager.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane {

inline int FromEnvironment(const char* name, int fallback) {
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// A journey in which the dealer, the client and the player take all their chances from one seed: the number in the
/// environment variable `seedVariable`, else 1.
template <class Base>
class Seeded : public Base {
public:
    explicit Seeded(const char* seedVariable = "CORVANE_SEED")
        : Seeded(seedVariable, FromEnvironment(seedVariable, 1)) {}
    ~Seeded() override { EngineLog::SetSink(harnessSink_); }

    int Seed() const { return seed_; }
    /// From 0 up to, but not including, `count`.
    int Roll(size_t count) { return static_cast<int>(random_() % count); }

    /// Gives the animations `limit` seconds to leave no difference, and throws the one that remains.
    void AwaitNoDifference(const std::function<QString()>& difference, double limit) {
        for (double waited = 0; !difference().isEmpty(); waited += 0.25) {
            if (waited >= limit) throw std::runtime_error(difference().toStdString());
            this->Step(0.25);
        }
    }

    /// After a lost connection, until the player has the table in front of them again.
    void AwaitReentry() {
        const auto joins = [&] { return this->Requests(CTOS::C_GET_USER_INFO).size(); };
        this->StepUntil([&] { return joins() > 0; }, 30, "the sign-in");
        const auto isBack = [&] {
            const GameManager& game = GameManager::Instance();
            return !game.IsReconnectGame() && game.IsActiveGameMain() && !this->Find("PopupLoading");
        };
        this->StepUntil(isBack, 10, "the table after a reconnection");
        this->Step(0.1);
    }

    void Reconnect() {
        this->ClearRequests();
        this->DropConnection();
        AwaitReentry();
    }

    /// The first seat that shows another stack than `seats` gives it.
    QString StackDifference(const Json& seats, const char* numberKey, const std::function<QString(int64_t)>& text) {
        for (const Json& seat : seats) {
            const QString name = Format("seat{0}/stack", seat.at(numberKey).get<int>());
            const QString shown = this->Find(name) ? this->TextOf(name) : "nothing";
            const QString truth = text(seat.at("chips").get<int64_t>());
            if (shown != truth) return Format("{0} shows {1}, and the dealer has {2}", name, shown, truth);
        }
        return {};
    }

    /// While it is set, error lines are no problem.
    bool expectsErrors = false;

private:
    Seeded(const char* seedVariable, int seed) : Base(seed), seed_(seed), random_(seed) {
        // Up front, since a crash leaves no chance to say it.
        std::cout << "To repeat this run: " << seedVariable << '=' << seed << std::endl;
        Random::Seed(seed);
        // The harness keeps every line that it gets, which in a long run would look like a leak.
        harnessSink_ = EngineLog::SetSink([this](LogLevel level, const QString& line) {
            static const bool echo = qEnvironmentVariableIsSet("CORVANE_LOG");
            if (level < LogLevel::Error || expectsErrors) {
                if (echo) std::cerr << line.toStdString() << '\n';
            } else {
                harnessSink_(level, line);
            }
        });
    }

    int seed_;
    std::mt19937 random_;
    EngineLog::Sink harnessSink_;
};

class WholeHoldemTest : public Fixture<Seeded<HoldemJourney>> {
public:
    using Fixture::Fixture;

protected:
    static HoldemDataManager& Model() { return HoldemDataManager::Instance(); }

    static void OpenCardsAtOnce() {
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::CardOpen, "Off");
    }

    /// What is wrong on screen, going by the dealer; empty when nothing is.
    QString DifferenceFrom(const QString& tid) {
        if (Model().TID != tid) return Format("table {0} is on screen in place of {1}", Model().TID, tid);
        const Json state = TableState(tid);
        if (Model().PlayerInfos.size() != state.at("seats").size()) return "the number of players differs";
        const QString stack =
            StackDifference(state.at("seats"), "seat", [](int64_t chips) { return Holdem::TableAmountText(chips); });
        const Json& hand = state.at("hand");
        if (!stack.isEmpty() || hand.is_null() || !hand.at("winners").is_null()) return stack;

        for (const Json& player : hand.at("players")) {
            if (player.at("name") != "Ada" || player.at("folded") == true) continue;
            if (!ShowsCards("myPlace", player.at("cards"))) return "the player's cards differ";
        }
        return ShowsCards("board", hand.at("board")) ? "" : "the board differs";
    }

    void ExpectTheDealersTable(const QString& tid, double limit) {
        AwaitNoDifference([&] { return DifferenceFrom(tid); }, limit);
    }

    bool IsMyTurn(const QString& tid) { return Optional(TableState(tid).at("turn"), "name") == "Ada"; }
    bool IsBetweenHands(const QString& tid) { return TableState(tid).at("hand").is_null(); }
    void AwaitTheEndOfTheHand(const QString& tid) {
        StepUntil([&] { return IsBetweenHands(tid); }, 120, "the end of the hand");
    }

private:
    bool ShowsCards(const QString& place, const Json& codes) {
        std::vector<Json> shown;
        for (QQuickItem* item : FindAll(place + "/card")) {
            if (const auto* card = static_cast<Holdem::Card*>(item); card->faceUp()) shown.emplace_back(card->Index());
        }
        return std::is_permutation(shown.begin(), shown.end(), codes.begin(), codes.end());
    }
};

/// Ada in seat 4 of a Baccarat table.
class WholeBaccaratTest : public Fixture<Seeded<BaccaratJourney>> {
public:
    using Fixture::Fixture;

protected:
    using Phase = GameDefine::GameState;

    void SitDown() {
        Launch();
        DataPool::GameSettingInfo::Instance().Set(CommonDefine::GameSettingType::Baccarat_AutoOpen, "off");
        Join();
        Tap("sitDown4");
        WaitFor("seat4");
    }

    void WaitForPhase(Phase phase) {
        StepUntil([=] { return BaccaratDataManager::Instance().GameState() == phase; }, 120, EnumName(phase));
    }

    int64_t Gold() { return Control({{"cmd", "account"}, {"name", "Ada"}}).at("gold").get<int64_t>(); }

    /// Stakes $1 on the Player's side, and sees that the dealer takes it.
    void Bet() {
        StepUntil([&] { return Find("Player4") && Find("Player4")->isEnabled(); }, 120, "the betting");
        const int64_t before = Gold();
        Tap("Player4");
        Tap("complete");
        EXPECT_EQ(before - Gold(), HoldemJourney::Dollars(1));
    }

    void ExpectTheDealersStacks(double limit) {
        const auto text = [](int64_t chips) { return CommonUtil::ConvertChipToString(chips); };
        AwaitNoDifference([&] { return StackDifference(Table().at("seats"), "seatNum", text); }, limit);
    }
};

}  // namespace Corvane
