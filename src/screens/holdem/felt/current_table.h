#pragma once

#include <QString>

#include "engine/event.h"

namespace Corvane::Holdem {

/// An amount as the table on screen shows it: money, tournament chips or big blinds.
QString TableAmountText(int64_t amount, bool plusSign = false);

/// Wraps the completion of an animation: it does nothing once another table has taken the screen.
Action OnThisTable(Action action);

}  // namespace Corvane::Holdem
