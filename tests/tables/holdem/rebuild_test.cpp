/*
 * Runs a list of cases through the table models and checks what they derive from the server's
 * JSON. A case writes down just the keys it cares about, and the helpers complete them into a full
 * snapshot and, where asked, a new hand. The snapshot is joined first and the hand, if there is
 * one, is sent after it. The registry's table and the screen are then both flattened into named
 * texts and compared with the expected pairs. The clock is moved once for the whole run, while the
 * registry is cleared before each case.
 */
#include "table_test.h"

namespace Corvane {
namespace {

using Rebuild = TableTest;

/// The snapshot's texts that hold JSON, written here as plain objects.
Json AsText(const Json& value) {
    // A value that is already text passes through unchanged, so a case may write either form
    // without being quoted twice. A null comes out as the text "null".
    return value.is_string() ? value : Json(value.dump());
}

/// Fills in what a case leaves out of a running hand and of its players' entries.
Json Completed(Json pack) {
    Json& table = pack["table"];
    // An idle table has an empty game object, which must stay empty: filling in the defaults would
    // turn it into a running hand.
    if (!table["game"].empty()) {
        Json game = Json::parse(R"({"pot":0, "mainPot":0, "board":"[]", "curTurnPlayer":{"roundName":0}})");
        // The case's keys are laid over the defaults one level deep, so a curTurnPlayer given by a
        // case replaces the default one whole. It is turned into text only afterwards, when its
        // final value is known.
        game.update(table["game"]);
        game["curTurnPlayer"] = AsText(game["curTurnPlayer"]);
        table["game"] = game;
    }
    for (Json& entry : table["players"]) {
        // An offset of 1 is the small blind's seat and 2 the big blind's, as the cases expect. The
        // default of 3 therefore keeps a seat that names no offset from being given a blind.
        Json full = Json::parse(R"({"folded":false, "allIn":false, "dealBtnOffset":3, "isPayPostBlind":false})");
        full.update(entry);
        // A player without a turnBet keeps none. The check matters because reading a missing key
        // through the brackets would add it as null.
        if (full.contains("turnBet")) full["turnBet"] = AsText(full["turnBet"]);
        entry = full;
    }
    return pack;
}

// Completes the message that starts a hand. Entries default to no chips, so a case has to state
// the stack that remains after the ante and blind, unless the player is meant to have nothing
// left.
Json NewHand(const Json& changes) {
    Json pack = Json::parse(R"({"dealerIndex":1, "sb":100, "bb":200, "ante":0, "playerArray":[]})");
    pack.update(changes);
    for (Json& entry : pack["playerArray"]) {
        Json full = Json::parse(R"({"chips":0, "allIn":false, "overChips":0, "dealBtnOffset":3})");
        full.update(entry);
        // Unlike in a snapshot, the bet is present for every entry here: one that a case leaves
        // out is created as null and sent as the text "null".
        full["turnBet"] = AsText(full["turnBet"]);
        entry = full;
    }
    return pack;
}

/// What the cases look at, by name: the table's own fields, and "P2.blind" and the like for the seats.
std::map<QString, QString> Describe(const HoldemModel& model) {
    // The break's end is reduced to hours and minutes in UTC, so the expected text depends neither
    // on the machine's time zone nor on the date.
    std::map<QString, QString> fields{
        {"round", EnumName(model.CurrentRound())},     {"call", QString::number(model.CurrentCallAmount)},
        {"raise", QString::number(model.RaiseAmount)}, {"me", EnumName(model.MyPlayState())},
        {"break", EnumName(model.BreakTimeType)},      {"breakEnd", ToUtc(model.BreakEnd).toString("HH:mm")}};
    for (const auto& player : model.PlayerInfos.Values()) {
        // The name serves as the key's prefix, so two players of one name would overwrite each
        // other's fields.
        const QString seat = player->Name + ".";
        fields[seat + "blind"] = EnumName(player->Blind);
        fields[seat + "bet"] = EnumName(player->Bet);
        fields[seat + "amount"] = QString::number(player->BetAmount);
        fields[seat + "ante"] = QString::number(player->AnteAmount);
        fields[seat + "anteAllIn"] = QString::number(player->AnteAllInAmount);
    }
    return fields;
}

TEST_F(Rebuild, ASnapshotOrANewHandSetsEachSeatByTheRules) {
    using enum SubType;
    const struct {
        const char* rule;
        /// What the server sends to an idle table with blinds of 100 and 200: "table" replaces keys of its table, an
        /// entry of "seats" changes the seat of its number, and "newHand" starts a hand after the snapshot.
        /// "tournament" gives the add-ons and the end of registration, in minutes after noon.
        const char* input;
        // Pairs of key and value separated by single spaces. In "call=400 raise=200" the bets are
        // 400, 400 and 100: the top one is the call, and the gap of 0 between the top two is
        // lifted to the big blind of 200. With bets of 600 and 200 the gap of 400 stands.
        const char* expected;
        SubType subType = ring;
        // One stack per seat, from seat 1 on, so the length also sets how many players sit at the
        // table. The case with two stacks relies on this.
        std::vector<int64_t> stacks = {10'000, 10'000, 10'000};
    } cases[] = {
        {"a post blind on the small blind's seat",
         R"({"table":{"game":{"roundName":1}, "players":[{"name":"P2", "dealBtnOffset":1, "isPayPostBlind":true},
             {"name":"P3", "dealBtnOffset":2, "isPayPostBlind":true}]}})",
         "P2.blind=PB P3.blind=BB"},
        {"no post blind at a sit-and-go table, unless the bet says so",
         R"({"table":{"game":{"roundName":1}, "players":[{"name":"P2", "dealBtnOffset":1, "isPayPostBlind":true},
             {"name":"P1", "turnBet":{"action":"PB", "amount":200}}]}})",
         "P2.blind=SB P1.blind=PB P1.bet=PB P1.amount=200", sitGo},
        {"a post blind who checks before the flop has the big blind in front",
         R"({"table":{"game":{"roundName":1}, "players":[
             {"name":"P1", "isPayPostBlind":true, "turnBet":{"action":"check"}}]}})",
         "P1.blind=PB P1.bet=Check P1.amount=200"},
        {"but not on the flop",
         R"({"table":{"game":{"roundName":2}, "players":[
             {"name":"P1", "isPayPostBlind":true, "turnBet":{"action":"check"}}]}})",
         "P1.blind=PB P1.bet=Check P1.amount=0"},
        {"an earlier street's action: only all-in and fold are kept, with no bet",
         R"({"table":{"game":{"roundName":2}, "players":[
             {"name":"P1", "allIn":true, "turnBet":{"action":"allin", "amount":5000, "roundName":1}},
             {"name":"P2", "folded":true, "turnBet":{"action":"fold", "amount":200, "roundName":1}},
             {"name":"P3", "turnBet":{"action":"call", "amount":200, "roundName":1}}]}})",
         "P1.bet=AllIn P1.amount=0 P2.bet=Fold P2.amount=0 P3.bet=None P3.amount=0"},
        {"the pause after the deal is the flop", R"({"table":{"game":{"roundName":6}}})", "round=Flop"},
        {"the pause after the flop is the turn", R"({"table":{"game":{"roundName":7}}})", "round=Turn"},
        {"the pause after the river is the end", R"({"table":{"game":{"roundName":9}}})", "round=GameEnd"},
        {"the call is the top bet; the raise, the gap to the next, at least the big blind",
         R"({"table":{"game":{"roundName":1}, "players":[{"name":"P1", "turnBet":{"action":"raise", "amount":400}},
             {"name":"P2", "turnBet":{"action":"call", "amount":400}},
             {"name":"P3", "turnBet":{"action":"sb", "amount":100}}]}})",
         "call=400 raise=200"},
        {"a raise over the big blind",
         R"({"table":{"game":{"roundName":1}, "players":[{"name":"P1", "turnBet":{"action":"raise", "amount":600}},
             {"name":"P2", "turnBet":{"action":"bb", "amount":200}}]}})",
         "call=600 raise=400"},
        {"the user waits for the big blind beside two players", "{}", "me=Waiting"},
        {"but not beside one", "{}", "me=None", ring, {10'000, 10'000}},
        {"nor at a sit-and-go table", "{}", "me=None", sitGo},
        {"nor after a hand that dealt the user in",
         R"({"table":{"game":{"roundName":5}, "players":[{"id":"1", "name":"P1"}]}})", "me=None"},
        {"away is away", R"({"seats":[{"seatNum":1, "isEmpty":true}]})", "me=Away"},
        {"an ante that takes the whole stack, and one that does not",
         R"({"seats":[{"seatNum":1, "chips":500}, {"seatNum":2, "chips":800}], "newHand":{"ante":500, "playerArray":[
             {"name":"P1", "allIn":true, "dealBtnOffset":1, "turnBet":{"action":"ante", "amount":0}},
             {"name":"P2", "allIn":true, "dealBtnOffset":2, "turnBet":{"action":"bb", "amount":300}},
             {"name":"P3", "chips":9500, "turnBet":{"action":"ante", "amount":0}}]}})",
         "P1.ante=500 P1.anteAllIn=500 P1.amount=0 P1.blind=SB P2.ante=500 P2.anteAllIn=0 P2.amount=300 P2.blind=BB"},
        {"a blind's name in any case; any other action is no blind",
         R"({"newHand":{"playerArray":[{"name":"P2", "chips":9900, "turnBet":{"action":"sB", "amount":100}},
             {"name":"P3", "chips":9800, "turnBet":{"action":"bB", "amount":200}},
             {"name":"P1", "chips":9800, "turnBet":{"action":"call", "amount":200}}]}})",
         "P2.blind=SB P2.amount=100 P3.blind=BB P3.amount=200 P1.blind=None P1.amount=0"},
        {"a break without add-ons ends at the full hour",
         R"({"tournament":{"addOns":0, "registrationEnd":58},
             "table":{"breakInfo":{"active":true, "bNormal":true, "bLastAddon":true}}})",
         "break=Regular_Break breakEnd=13:00", gold_tournament},
        {"one merged with the last add-on ends at the later of the hour and the add-ons",
         R"({"tournament":{"addOns":1, "registrationEnd":58},
             "table":{"breakInfo":{"active":true, "bNormal":true, "bLastAddon":true}}})",
         "break=Regular_Break breakEnd=13:03", gold_tournament},
        {"or at the hour, when the add-ons end first",
         R"({"tournament":{"addOns":1, "registrationEnd":50},
             "table":{"breakInfo":{"active":true, "bNormal":true, "bLastAddon":true}}})",
         "break=Regular_Break breakEnd=13:00", gold_tournament},
        {"a plain break leaves the add-ons out",
         R"({"tournament":{"addOns":1, "registrationEnd":58},
             "table":{"breakInfo":{"active":true, "bNormal":true, "bLastAddon":false}}})",
         "break=Regular_Break breakEnd=13:00", gold_tournament},
        {"the add-on break ends with the add-ons",
         R"({"tournament":{"addOns":1, "registrationEnd":58},
             "table":{"breakInfo":{"active":true, "bNormal":false, "bLastAddon":false}}})",
         "break=Last_Addon breakEnd=13:03", gold_tournament},
    };

    // Twenty minutes before the full hour, so that the next hour and an hour from now differ.
    Clock::Advance(40min);
    for (const auto& [rule, text, expected, subType, stacks] : cases) {
        SCOPED_TRACE(rule);
        // Without this, the table "A" of the previous case would still be registered and its hand,
        // bets or break could leak into the next one.
        Registry().Clear();
        focus.SetTID("A");

        const Json input = Json::parse(text);
        if (const Json& tournament = input.value("tournament", Json()); !tournament.is_null()) {
            // Counted from the start time, not from the advanced clock. An end at 58 minutes with
            // an add-on is expected to give 13:03, five minutes later. An end at 50 would give
            // 12:55, which lies before the full hour, so 13:00 wins.
            const std::chrono::minutes registrationEnd(tournament["registrationEnd"].get<int>());
            Samples::ListTournaments({Samples::Tournament(
                kTournament, 0min,
                Json{{"addonCnt", tournament["addOns"]}, {"reg_endTime", Samples::In(registrationEnd)}})});
        }
        Json pack = Snapshot("A", stacks, subType);
        for (const Json& seat : input.value("seats", Json::array())) {
            // Seat numbers start at 1 and the array at 0. The number must lie within the stacks,
            // since a higher one would grow the array with nulls instead of changing a seat.
            pack["seats"][seat["seatNum"].get<int>() - 1].update(seat);
        }
        // This replaces whole keys, so a case's "players" or "game" arrives with nothing but what
        // the case wrote. It has to come before the completion in the call below, which supplies
        // the rest.
        pack["table"].update(input.value("table", Json::object()));
        Join(Completed(pack));
        if (input.contains("newHand")) {
            Send(GTOC::INIT_GAME);
            // In the ante case P1 had 500 and the ante takes it all, so the ante all-in is 500 and
            // the bet 0. P2 had 800: after the ante, 300 remain for the big blind, so that all-in
            // belongs to the bet and the ante all-in is 0.
            Send(GTOC::NEW_ROUND, NewHand(input["newHand"]));
        }

        // The list's type is spelled out because the two pointers have different types and none
        // could be deduced from them.
        for (const HoldemModel* model : std::initializer_list<const HoldemModel*>{&Screen(), &Table()}) {
            // A snapshot that fails part of the way keeps what it had read, which could pass for a case.
            ASSERT_TRUE(model->SetTableInfoCompleted);
            const auto fields = Describe(*model);
            for (const QString& pair : QString(expected).split(' ')) {
                const QString key = pair.section('=', 0, 0);
                // A mistyped key ends the test here with its name, before the lookup below could
                // throw. A wrong value merely fails its own comparison, and the remaining pairs
                // and cases still run.
                ASSERT_TRUE(fields.contains(key)) << key.toStdString();
                EXPECT_EQ(fields.at(key), pair.section('=', 1))
                    << key.toStdString() << (model == &Screen() ? " on screen" : " of the joined table");
            }
        }
    }
}

}  // namespace
}  // namespace Corvane
