/*
 * Checks a bet against the table's model, chips first, then the minimum, then the maximum, and
 * sends it; the first two checks end the attempt with a toast.
 */
#include "screens/baccarat/betting/place_bet.h"

#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/game.h"
#include "screens/baccarat/baccarat_scene.h"

namespace Corvane::Baccarat {
namespace {

constexpr int kLackOfChipsTerm = 101;
constexpr int kBelowMinimumTerm = 102;
constexpr int kOverMaximumTerm = 103;

void Warn(int term) {
    CommonUtil::ShowToast(CommonUtil::GetTranslationInGame(term), true);
}

}  // namespace

void PlaceBet(BetType type, int64_t amount) {
    if (Model().IsLackOfChip(type)) return Warn(kLackOfChipsTerm);
    if (!Model().CheckBetMinLimit(type, amount)) return Warn(kBelowMinimumTerm);
    const auto stake = Model().CheckBetMaxLimit(type, amount);
    if (!stake.fits) Warn(kOverMaximumTerm);
    // A stake over the maximum has been warned about but still goes out with what is left of it,
    // unless that is nothing.
    if (stake.amount > 0) GAME::BACCARAT::Bet::Instance().Send(type, stake.amount);
}

}  // namespace Corvane::Baccarat
