/*
 * Plays one hold'em hand and one baccarat round with chosen cards, then checks that the client's
 * log tells them in the right order. The cards are set beforehand, so the winner and the scores in
 * the expected lines are known. MissingInOrder returns its finding as text, and comparing that
 * with an empty string makes a failure name the pattern or line at fault.
 */
#include <QRegularExpression>

#include "support/baccarat_journey.h"
#include "support/client_test.h"
#include "support/holdem_journey.h"
#include "tables/baccarat/baccarat_data_manager.h"

namespace Corvane {
namespace {

using GameDefine::GameState;

/// Finds each pattern in a line after the one that the pattern before it found, and gives what is missing: the first
/// pattern that no later line matches, or a matched line that does not begin with the time.
QString MissingInOrder(const std::vector<Harness::Line>& lines, const QStringList& patterns) {
    static const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d ");
    auto from = lines.begin();
    for (const QString& pattern : patterns) {
        const QRegularExpression wanted(pattern);
        // The search goes on from where the last one ended, so other lines may lie between, but an
        // earlier line cannot count and two equal patterns need two lines.
        from = std::find_if(from, lines.end(),
                            [&](const Harness::Line& line) { return wanted.match(line.text).hasMatch(); });
        // This has to come before the check of the time, which reads the line found.
        if (from == lines.end()) return "no line after the one before matches: " + pattern;
        if (!time.match(from->text).hasMatch()) return "without the time: " + from->text;
        // Steps past the match, so that one line cannot serve two patterns.
        ++from;
    }
    return {};
}

using HoldemLog = Fixture<HoldemJourney>;

TEST_F(HoldemLog, AHandPlayedToTheShowdownIsToldInOrderWithTheTimes) {
    const QString tid = SitAt({{"players", {Me(), Caller("Bo")}}});
    // Ada's aces and the one on the board make three of a kind against Bo's ace high. Both her
    // cards belong to the winning hand, so the last pattern takes either.
    Deal(tid, {{"button", 1},
               {"hands", {{"Ada", Json::array({"AS", "AH"})}, {"Bo", Json::array({"KD", "QD"})}}},
               {"board", {"AD", "TS", "7H", "4C", "9S"}}});
    CallDown();

    const QString seat = "SeatNum1";
    const QString moment = "\\d{4}-\\d\\d-\\d\\dT\\S+";
    EXPECT_EQ(MissingInOrder(LogLines(),
                             {
                                 // Ada's whole turn: 13 seconds, and the alarm when 5 are left.
                                 Format("TurnGauge TID: {0} TurnStart {1} {1} {1} {2} 13 True$", tid, moment, seat),
                                 "TurnGauge TurnStart 8$",
                                 "TurnGauge OnDisable " + seat + "$",
                                 "CardManager EndGame IsGameEndFold: False IsGameEndShowdown: False RecvEndGame: True",
                                 "Card Open False ",
                                 "CardManager ShowGameResult \\[0\\] WinPotInfo: ",
                                 "CardManager ShowGameResult winCard A[SH]$",
                             }),
              QString());
}

using BaccaratLog = Fixture<BaccaratJourney>;

TEST_F(BaccaratLog, ARoundWatchedFromTheBetsToTheResultIsToldInOrderWithTheTimes) {
    Launch();
    Join();
    // A natural nine for the Player.
    Table({{"player", {"4S", "5H"}}, {"banker", {"KD", "7C"}}});
    const auto phaseIs = [](GameState phase) { return BaccaratDataManager::Instance().GameState() == phase; };
    // Waiting for the bets first means that the result below ends a round seen from its beginning,
    // not one already running on arrival.
    StepUntil([&] { return phaseIs(GameState::BCR_BetStart); }, 120, "the bets");
    StepUntil([&] { return phaseIs(GameState::BCR_Result); }, 120, "the result");
    // Leaves time for lines that are logged after the phase has changed.
    Step(1);

    // 4 and 5 make the Player's 9. The Banker's king counts nothing, which leaves 7, so the result
    // is Player.
    EXPECT_EQ(MissingInOrder(LogLines(),
                             {
                                 "BaccaratTimer BetStart 20$",
                                 "Rotate 20 0$",
                                 "CardManager OnDealCardMain$",
                                 "CardManager OpenCard 2 CardIndex: Card1$",
                                 "CardScore Show main_player 9$",
                                 "LastGameResultData Player Player$",
                                 "LastGameResultData Player Banker$",
                                 "LastGameResultData Player Tie$",
                             }),
              QString());
}

}  // namespace
}  // namespace Corvane
