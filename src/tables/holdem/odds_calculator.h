#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rules/game_define.h"

namespace Corvane {

/// Works out, in the background, each player's chance at every street of an all-in run-out.
///
/// Every computation writes into a result of its own, so an older one can reach neither a newer hand nor a table that
/// is gone. A copy of the calculator reads the same result, including the streets that are still to come.
class OddsCalculator {
public:
    /// Each seat's two hole cards, as in "ASKD".
    using Pockets = std::map<GameDefine::SeatNum, std::string>;
    /// They add up to 1.
    using Shares = std::map<GameDefine::SeatNum, double>;

    OddsCalculator();

    /// Forgets the last hand and starts on the streets from `currentRound` to the river. `board` has all five cards.
    void CalculateForHoldem(GameDefine::RoundName currentRound, Pockets pockets, std::string board);
    /// One street, at once. A tie counts fully for each who shares it. Nothing for fewer than two pockets.
    static std::optional<Shares> CalculateForHoldem(const Pockets& pockets, std::string_view board);

    /// Nothing, and an error line, for a street that is not ready.
    std::optional<Shares> GetOdds(GameDefine::RoundName currentRound) const;

private:
    class Streets;

    std::shared_ptr<Streets> streets_;
};

}  // namespace Corvane
