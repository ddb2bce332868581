#pragma once

#include "platform/json.h"

/// Packs of a Baccarat table "B1", at which the player's user key is "me".
namespace Corvane::Samples {

inline Json BaccaratSeat(int seatNum, const char* id, int64_t chips = 20'000) {
    return {{"seatNum", seatNum}, {"id", id}, {"avata", 3}, {"name", id}, {"chips", chips}, {"chip", chips}};
}

/// Limits of 1,000 to 10,000; the player sits at seat 3 and "other" at seat 5.
inline Json BaccaratSnapshot(const Json& game = Json::object()) {
    const Json table = {{"tid", "B1"},       {"state", 3},         {"min", 1000}, {"max", 10'000},
                        {"shoeLength", 300}, {"shoeHandCount", 2}, {"game", game}};
    return {{"tableTime", "2026-01-07T12:00:00.000Z"},
            {"table", table},
            {"seats", {BaccaratSeat(3, "me"), BaccaratSeat(5, "other")}}};
}

/// A hand in that round. The player leads the Player side with 2,000 on it, and "other" the Banker side.
inline Json BaccaratHand(int round, const Json& playerCards = {"4S", "5H"}, const Json& bankerCards = {"KD", "7C"}) {
    return {{"id", "B1-7"},
            {"currentRound", round},
            {"betStartTime", "2026-01-07T11:59:47.600Z"},
            {"hand", {{"playerCards", playerCards}, {"bankerCards", bankerCards}}},
            {"chipMaster", {{"player", R"({"seat":3})"}, {"banker", R"({"seat":5})"}}},
            {"bets", Json::array({{{"seatNum", 3}, {"bet", R"({"main":{"type":1,"chip":2000}})"}}})}};
}

inline Json BaccaratBet(int seatNum, int type, int64_t amount, int64_t userChip = 20'000) {
    return {{"seatNum", seatNum},
            {"bet", {{"type", type}, {"chip", amount}, {"lastChip", amount}}},
            {"userChip", userChip}};
}

}  // namespace Corvane::Samples
