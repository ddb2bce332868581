#pragma once

#include <cstdint>
#include <optional>

/// What the sequences read of a popup that is open; nothing while it is not. The popup offers it as the properties
/// named here, and one that lacks them makes the read throw.
namespace Corvane::OpenPopups {

struct TournamentDetail {
    uint32_t MTTID = 0;
    bool IsClickEnterBtn = false;
};

/// "mttID" and "isClickEnterBtn" of PopupTournament.
std::optional<TournamentDetail> Tournament();
/// Clears "isClickEnterBtn": a press asks for one entry only.
void ForgetEnterClick();

/// "isTypeChip" of PopupSafe.
std::optional<bool> SafeIsTypeChip();

}  // namespace Corvane::OpenPopups
