#pragma once

#include "support/journey.h"

namespace Corvane {

/// A journey at the Hold'em tables, as the player "Ada". Tables and decks are those of the "poker." commands in
/// sandbox/README.md. For a test: `using MyTest = Fixture<HoldemJourney>`.
///
///     const QString tid = SitAt({{"players", {Me(), Caller("Bo")}}});
///     Deal(tid, {{"hands", {{"Ada", {"AS", "KH"}}}}});
///     Act("call");
class HoldemJourney : public Journey {
public:
    using Journey::Journey;

    static constexpr int64_t Dollars(double amount) { return static_cast<int64_t>(amount * 1'000'000 + 0.5); }
    /// The channel of a table that names none: a ring game for $0.50 / $1.
    static constexpr int kRingChannel = 10103;

    // Entries of "players".
    static Json Me(int64_t chips = Dollars(100));
    /// Makes those moves, then checks and calls.
    static Json Caller(const QString& name, const QStringList& moves = {}, int64_t chips = Dollars(100));

    /// Lays a table that deals nothing until Deal, and returns its id.
    QString LayTable(Json options);
    /// Lays a table and signs in, which leads to it if Me is among its players.
    QString SitAt(const Json& options);
    /// Joins the table's channel as the lobby's list would, and waits until that table is on screen.
    void Join(const QString& tid);
    void WaitForTable(const QString& tid);

    /// Lets the table deal exactly one hand, from a stacked deck if one is given, and returns when it has begun.
    void Deal(const QString& tid, Json deck = Json::object());

    /// Until the action panel is up.
    void WaitForTurn();
    /// Waits for the turn and taps "fold", "call" (which also checks, or calls all-in) or "raise".
    void Act(const QString& button);
    /// Raises by the slider, to the largest amount there is.
    void RaiseToMax();
    /// Checks and calls until the hand on screen has been paid out.
    void CallDown();
    void ChooseFromMenu(const QString& entry);

    /// The dealer's truth: the reply of "poker.state", and one of its "seats" (null when that player has none).
    Json TableState(const QString& tid);
    Json SeatOf(const QString& tid, const QString& name = "Ada");
};

}  // namespace Corvane
