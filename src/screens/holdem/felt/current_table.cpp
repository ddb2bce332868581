/*
 * Helpers that format amounts with the big blind and channel kind of the table on screen, and that
 * bind a callback to that table.
 */
#include "screens/holdem/felt/current_table.h"

#include "data/texts/money_text.h"
#include "tables/holdem/holdem_data_manager.h"

namespace Corvane::Holdem {

QString TableAmountText(int64_t amount, bool plusSign) {
    const HoldemDataManager& model = HoldemDataManager::Instance();
    return CommonUtil::ConvertChipToString(amount, model.BigBlind, plusSign, model.IsTournamentChannel());
}

Action OnThisTable(Action action) {
    // The id is copied when wrapping, so wrap before the screen can change tables.
    return [action = std::move(action), tid = HoldemDataManager::Instance().TID] {
        if (tid == HoldemDataManager::Instance().TID) action();
    };
}

}  // namespace Corvane::Holdem
