/*
 * Computes the winning chances for the remaining streets on a pool thread and lets the main thread
 * read each street as soon as it is stored. Each run gets a new Streets object, which the task and
 * the calculator share, so replacing streets_ cuts an older run off without stopping it. The mutex
 * guards the map inside Streets but not the streets_ pointer, so starting a run and reading its
 * odds belong on the same thread.
 */
#include "tables/holdem/odds_calculator.h"

#include <QThreadPool>
#include <mutex>

#include "engine/pending_work.h"
#include "foundation/debug.h"
#include "rules/hand_odds.h"

namespace Corvane {

using GameDefine::RoundName;

/// The result of one computation, shared between its task and the main thread.
class OddsCalculator::Streets {
public:
    void Compute(RoundName from, const Pockets& pockets, std::string_view board) {
        struct Street {
            RoundName round;
            size_t boardCards;
            bool wanted;
        };
        // The board text has two characters a card, so the flop reads 6, the turn 8 and the river
        // 10. Starting from the flop skips the deal; the river is computed whatever the start.
        for (const Street street :
             {Street{RoundName::Deal, 0, from == RoundName::Deal}, Street{RoundName::Flop, 3, from <= RoundName::Flop},
              Street{RoundName::Turn, 4, from <= RoundName::Turn}, Street{RoundName::River, 5, true}}) {
            if (!street.wanted) continue;
            // The exception ends the loop: streets stored earlier stay readable, later ones remain
            // missing.
            if (board.size() < 2 * street.boardCards) throw std::invalid_argument("The board is too short");
            // The slow counting runs before the lock is taken, so a reader waits only for the map
            // to be updated.
            Shares shares = CalculateForHoldem(pockets, board.substr(0, 2 * street.boardCards)).value();
            const std::lock_guard lock(mutex_);
            shares_[street.round] = std::move(shares);
        }
    }

    std::optional<Shares> Find(RoundName round) const {
        const std::lock_guard lock(mutex_);
        const auto found = shares_.find(round);
        return found == shares_.end() ? std::nullopt : std::optional(found->second);
    }

    size_t Count() const {
        const std::lock_guard lock(mutex_);
        return shares_.size();
    }

private:
    mutable std::mutex mutex_;
    std::map<RoundName, Shares> shares_;
};

OddsCalculator::OddsCalculator() : streets_(std::make_shared<Streets>()) {}

void OddsCalculator::CalculateForHoldem(RoundName currentRound, Pockets pockets, std::string board) {
    Debug::LogFormat("CalculateForHoldem Start {0} {1} {2}", currentRound, pockets.size(), board);
    // Replaced before the check on pockets, so that a call with fewer than two leaves an empty
    // result and not the last hand's.
    streets_ = std::make_shared<Streets>();
    if (pockets.size() < 2) return;

    // The task owns its inputs and a share of the result and does not capture this, so the
    // calculator may be destroyed while it runs.
    QThreadPool::globalInstance()->start([streets = streets_, currentRound, pockets = std::move(pockets),
                                          board = std::move(board), pending = PendingWork()] {
        Guarded([&] {
            streets->Compute(currentRound, pockets, board);
            Debug::LogFormat("CalculateForHoldem End {0}", streets->Count());
        });
    });
}

std::optional<OddsCalculator::Shares> OddsCalculator::CalculateForHoldem(const Pockets& pockets,
                                                                         std::string_view board) {
    if (pockets.size() < 2) return std::nullopt;
    std::vector<std::string> hands;
    for (const auto& [seatNum, pocket] : pockets) hands.push_back(pocket);
    const HandOdds odds = CountOutcomes(hands, board);

    double sum = 0;
    // A tie is counted once for each player in it, so the shares are divided by this sum and not
    // by the number of outcomes. With 40 and 50 wins and 10 ties the sum is 50 + 60 = 110, giving
    // about 0.45 and 0.55.
    for (size_t i = 0; i < hands.size(); ++i) sum += static_cast<double>(odds.wins[i] + odds.ties[i]);
    Shares shares;
    // The map is walked in the same order as when hands was filled, so index i belongs to this
    // seat.
    for (size_t i = 0; const auto& [seatNum, pocket] : pockets) {
        shares[seatNum] = static_cast<double>(odds.wins[i] + odds.ties[i]) / sum;
        ++i;
    }
    return shares;
}

std::optional<OddsCalculator::Shares> OddsCalculator::GetOdds(RoundName currentRound) const {
    Debug::LogFormat("GetOdds {0} {1}", currentRound, streets_->Count());
    auto shares = streets_->Find(currentRound);
    if (!shares) Debug::LogErrorFormat("GetOdds !Odds.ContainsKey({0})", currentRound);
    return shares;
}

}  // namespace Corvane
