#pragma once

#include "devtools/load_test/game_test.h"

namespace Corvane::LOCALTEST {

/// The simulated client that plays Hold'em by itself. It follows just enough of a hand to know whose turn it is and
/// what there is to call, and picks its moves at random from those that the panel allows.
class HoldemTest : public GameTest {
public:
    CORVANE_NESTED_ENUM(ROUND, int32_t, START_GAME, PREFLOP, FLOP, TURN, RIVER, END_GAME);

private:
    bool Handle(NetEvent::STOC stoc, const Json& reply) override;
    void OnNotiGame(const Json& data);
    void Follow(NetEvent::GTOC gtoc, const Json& pack);

    void OnGameInfo(const Json& pack);
    void OnNewRound(const Json& pack);
    void OnPlayerAction(NetEvent::GTOC gtoc, const Json& pack);
    void OnRebuyOffer(const Json& pack);
    void OnTournamentDrop(const Json& pack);
    void Betting();

    bool IsOwn(const Json& record) const;

    int64_t callAmount_ = 0;
    int64_t bb_ = 0;
    bool hasBeenDealtIn_ = false;
    /// For the log only.
    ROUND round_ = ROUND::START_GAME;
};

}  // namespace Corvane::LOCALTEST
