#include <regex>

#include "journeys/whole/whole_test.h"
#include "protocol/network_manager.h"

namespace Corvane {
namespace {

constexpr int kPacketsPerBurst = 250;

/// Seats that do not exist, the ends of each number's range, and values of every type.
const Json& StrangeValues() {
    static const Json values = Json::parse(R"([
        -1, 0, 1, 7, 10, 99, 65536, 2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775807,
        18446744073709551615, 0.5, 1e300, -1e300, null, true, "", "Nobody", "Ada", "ZZ", "-5", [], [[]], [null], {}
    ])");
    return values;
}

/// The ends of a 64-bit amount, and the first values that 32 bits no longer hold.
const Json& ExtremeAmounts() {
    static const Json values = Json::parse(R"([
        9223372036854775807, -9223372036854775808, 0, -1, 2147483648, -2147483649, 4294967296, 4294967297
    ])");
    return values;
}

void CollectValues(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& child : value) CollectValues(child, all);
}

bool NamesAnAmount(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    static const std::regex amount("chip|money|bet|pot|amount|prize|buyin|blind|ante|win|gold|limit|^sb$|^bb$");
    return std::regex_search(key, amount);
}

/// The numbers under an amount's key, also inside the JSON texts that some packs carry.
void CollectAmounts(Json& value, std::vector<std::pair<Json*, Json*>>& all, Json* text = nullptr) {
    if (value.is_object()) {
        for (auto& [key, child] : value.items()) {
            if (NamesAnAmount(key) && (child.is_number() || child.is_string())) all.emplace_back(&child, text);
            CollectAmounts(child, all, text);
        }
    } else if (value.is_array()) {
        for (Json& child : value) CollectAmounts(child, all, text);
    }
}

/// Records what a table really sends, and plays it back spoilt. A run takes its seed from CORVANE_HOSTILE_SEED and
/// its number of spoilt packets from CORVANE_HOSTILE_PACKETS (1 and 1000 without them); for a longer or another run:
///   CORVANE_HOSTILE_SEED=4 CORVANE_HOSTILE_PACKETS=3000 build/test/bin/test_journeys_whole --gtest_filter='Hostile*'
template <class Base>
class Hostile : public Base {
protected:
    Hostile() : Base("CORVANE_HOSTILE_SEED") {
        GAME::NotiGame::Instance().AddRecvListener(this, [this](const Json& reply) {
            if (!this->expectsErrors) recorded_.push_back(reply);
        });
    }

    /// After each burst the connection drops, and `check` looks at the table that comes back.
    void Assail(const Action& check) {
        const std::vector<Json> packets = recorded_;
        size_t next = 0;
        for (int left = FromEnvironment("CORVANE_HOSTILE_PACKETS", 1000); left > 0; left -= kPacketsPerBurst) {
            this->expectsErrors = true;
            for (int i = 0; i < std::min(left, kPacketsPerBurst); ++i) {
                // Mostly in order, so that the table gets deep into a hand; else again, or from anywhere.
                const int order = this->Roll(10);
                if (order > 0) next = order == 1 ? this->Roll(packets.size()) : (next + 1) % packets.size();
                Json packet = packets[next];
                if (this->Roll(2) == 0) Spoil(packet.at("data"));
                Guarded([&] { NetworkManager::Instance().Recv(packet); });
                if (this->Roll(8) == 0) this->Step(this->Roll(8) == 0 ? 0.5 : 0.02);
            }
            this->Reconnect();
            this->expectsErrors = false;
            check();
        }
    }

private:
    void Spoil(Json& data) {
        if (this->Roll(3) == 0 && SpoilAnAmount(data)) return;
        std::vector<Json*> all;
        CollectValues(data, all);
        Json& value = *all[this->Roll(all.size())];
        if (!value.is_structured() || value.empty() || this->Roll(4) == 0) {
            value = StrangeValues()[this->Roll(StrangeValues().size())];
            return;
        }
        const auto child = std::next(value.begin(), this->Roll(value.size()));
        if (value.is_array() && this->Roll(2) == 0) {
            value.push_back(Json(*child));
        } else {
            value.erase(child);
        }
    }

    /// Puts an extreme integer in one amount of the pack, and gives back whether it had one.
    bool SpoilAnAmount(Json& data) {
        std::vector<Json> embedded;
        std::vector<Json*> texts;
        std::vector<Json*> values;
        CollectValues(data, values);
        for (Json* value : values) {
            if (!value->is_string()) continue;
            Json inner = Json::parse(value->get<std::string>(), nullptr, false);
            if (inner.is_structured()) {
                embedded.push_back(std::move(inner));
                texts.push_back(value);
            }
        }
        std::vector<std::pair<Json*, Json*>> amounts;
        CollectAmounts(data, amounts);
        for (size_t i = 0; i < embedded.size(); ++i) CollectAmounts(embedded[i], amounts, texts[i]);
        if (amounts.empty()) return false;

        const auto& [amount, text] = amounts[this->Roll(amounts.size())];
        const Json& extreme = ExtremeAmounts()[this->Roll(ExtremeAmounts().size())];
        *amount = amount->is_string() ? Json(extreme.dump()) : extreme;
        if (text) *text = embedded[std::ranges::find(texts, text) - texts.begin()].dump();
        return true;
    }

    std::vector<Json> recorded_;
};

using HostileHoldemServer = Hostile<WholeHoldemTest>;

TEST_F(HostileHoldemServer, TheTableIsRightAgainAfterAReconnection) {
    const QString tid =
        SitAt({{"players", {Me(), Caller("Bo", {"raise 2000000"}), Caller("Cy", {"call", "allin"}, Dollars(20))}}});
    OpenCardsAtOnce();
    const auto playAHand = [&] {
        Deal(tid);
        CallDown();
        AwaitTheEndOfTheHand(tid);
        ExpectTheDealersTable(tid, 0);
    };
    playAHand();
    Assail([&] { ExpectTheDealersTable(tid, 1); });
    playAHand();
}

using HostileBaccaratServer = Hostile<WholeBaccaratTest>;

TEST_F(HostileBaccaratServer, TheTableIsRightAgainAfterAReconnection) {
    SitDown();
    Bet();
    WaitForPhase(Phase::BCR_Result);
    WaitForPhase(Phase::BCR_BetStart);
    Assail([&] { ExpectTheDealersStacks(9); });
    Bet();
}

}  // namespace
}  // namespace Corvane
