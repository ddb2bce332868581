/*
 * Gives the hand history tests a fixture with a fixed player and time zone, ways to inject server
 * messages, and sample records as the server would send them. Reply and Refuse pass messages
 * straight to NetworkManager, and what the client sends in turn lands in the request log. Sample
 * times are ages counted back from kStartTime, so expiry and ordering do not depend on the real
 * clock. The time zone belongs to the whole process, so the fixture puts the former one back when
 * it ends.
 */
#pragma once

#include "data/player/my_info.h"
#include "data/texts/time_text.h"
#include "flow/records/hand_record_manager.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane {

/// The client of "Ada", without a server, nine hours east of UTC.
class HandHistoryTest : public ClientTest {
protected:
    HandHistoryTest() {
        // POSIX counts these offsets westward, so -9 means nine hours ahead of UTC. The change
        // takes effect for the C library with tzset.
        qputenv("TZ", "JST-9");
        tzset();
        DataPool::MyInfo::Instance().SetNick("Ada");
        HandRecordManager::Instance().Init();
    }
    ~HandHistoryTest() override {
        // A null array means that the variable was not set at all, which differs from set but
        // empty, so it is removed again instead of being set to nothing.
        formerZone_.isNull() ? qunsetenv("TZ") : qputenv("TZ", formerZone_);
        tzset();
    }

    static void Reply(NetEvent::STOC stoc, const Json& data) {
        NetworkManager::Instance().Recv({{"stoc", stoc}, {"data", data}});
    }
    void Refuse(NetEvent::STOC stoc, int error) {
        // Receiving an error code logs this error, so it has to be allowed before the message goes
        // in.
        AllowError("Network Recv Error");
        NetworkManager::Instance().Recv({{"stoc", stoc}, {"err", error}});
    }

    static QString Ago(TimeSpan age) { return ToUtc(kStartTime - age).toString(Qt::ISODateWithMs); }

    static Json Channel(const char* cuid, int subType, TimeSpan age) {
        return {{"cuid", cuid}, {"sub_type", subType}, {"buyin", 0}, {"lastUpdate", Ago(age)}};
    }

    // Returns text, not a Json object, because favorites travel as a JSON string inside the
    // message. The cards are again JSON within that string, and the chips are digits in quotes.
    static QString Favorite(const QString& gameid, TimeSpan age = {}) {
        return QString::fromUtf8(WriteJson({{"gameid", gameid},
                                            {"resultCards", R"(["AS", "KD"])"},
                                            {"originChip", "3000000"},
                                            {"resultChip", "1000000"},
                                            {"updatedAt", Ago(age)},
                                            {"isFold", "False"}}));
    }

    /// A tournament hand: Bo is all-in for the main pot of 300, Ada beats Cy to the side pot of 100, and Di folds.
    static Json SidePotHand(const QString& gameid = "T1-7") {
        const char* board = R"(["2C","7D","TD","JS","3H"])";
        // The offset serves as both seat and place in the deal, and offset 5 also marks the one
        // player who folds. Cards are passed as JSON text, not as arrays.
        const auto player = [&](const char* name, int offset, const char* hole, const char* best, int chips) {
            return Json{{"name", name},        {"seatNum", offset},   {"dealOffset", offset},  {"holeCards", hole},
                        {"resultCards", best}, {"resultMsg", "Pair"}, {"boardCards", board},   {"originChip", 1500},
                        {"resultChip", chips}, {"rake", 0},           {"isFold", offset == 5}, {"updatedAt", Ago({})}};
        };
        // Every action has dealOffset 1, so the report labels them all SB, whoever acts. The last
        // number is what the player had put in before this street, with the ante: Ada's 130 on the
        // turn is 10 + 20 + 100.
        const auto action = [&](const char* street, const char* name, const char* move, int bet, int before) {
            return Json{{"gameid", gameid},        {"name", name},   {"seatNum", 1},    {"dealOffset", 1},
                        {"roundName", street},     {"action", move}, {"betMoney", bet}, {"roundBetMoney", bet},
                        {"totalRoundBet", before}, {"chips", 900}};
        };
        // Players and pot users are deliberately out of dealing order, so sorting shows in the
        // results. The chips add up: four players start with 1500 each, and 1500 + 1750 + 1350 +
        // 1400 is 6000 again.
        return {{"summary",
                 {{"cuid", 501},
                  {"sub_type", 4},
                  {"tid", "T1"},
                  {"dealer", 1},
                  {"buyin", 0},
                  {"blind", 20},
                  {"ante", 10},
                  {"board", board},
                  {"boardLength", 3},
                  {"updatedAt", Ago({})}}},
                {"player",
                 {player("Di", 5, R"(["4C","9H"])", R"(["4C"])", 1500),
                  player("Ada", 1, R"(["AS","AH"])", R"(["AS","AH","JS","TD","7D"])", 1750),
                  player("Cy", 3, R"(["QS","QH"])", R"(["QS","QH","JS","TD","7D"])", 1350),
                  player("Bo", 2, R"(["KS","KH"])", R"(["KS","KH","JS","TD","7D"])", 1400)}},
                {"pot",
                 {{{"potId", 1}, {"potMoney", 300}, {"users", {"Ada", "Bo", "Cy"}}},
                  {{"potId", 2}, {"potMoney", 100}, {"users", Json::array({"Cy", "Ada"})}}}},
                {"detail",
                 {action("Deal", "Ada", "sb", 10, 10), action("Deal", "Di", "fold", 0, 0),
                  action("Deal", "Bo", "bb", 20, 10), action("Deal", "Ada", "call", 20, 10),
                  action("Flop", "Bo", "allin", 100, 30), action("Flop", "Ada", "call", 100, 30),
                  action("Turn", "Ada", "bet", 200, 130)}}};
    }

    RequestLog requests;

private:
    // Initialized before the constructor's body runs, and so before TZ is overwritten there.
    QByteArray formerZone_ = qgetenv("TZ");
};

}  // namespace Corvane
