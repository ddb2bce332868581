/*
 * Reads and clears the state of visible popups through their named Qt properties, so the sequences
 * do not depend on the popups' own types.
 */
#include "flow/open_popups.h"

#include "foundation/debug.h"
#include "foundation/popups.h"

namespace Corvane::OpenPopups {
namespace {

QVariant PropertyOf(const Popup& popup, const char* name) {
    const QVariant value = popup.property(name);
    // A missing property comes back as an invalid QVariant, which toUInt and toBool would quietly
    // turn into 0 and false.
    Debug::Assert(value.isValid(), popup.objectName() + " has no property " + name);
    return value;
}

}  // namespace

std::optional<TournamentDetail> Tournament() {
    const Popup* popup = CommonUtil::GetVisiblePopup("PopupTournament");
    if (!popup) return std::nullopt;
    return TournamentDetail{PropertyOf(*popup, "mttID").toUInt(), PropertyOf(*popup, "isClickEnterBtn").toBool()};
}

void ForgetEnterClick() {
    if (Popup* popup = CommonUtil::GetVisiblePopup("PopupTournament")) popup->setProperty("isClickEnterBtn", false);
}

std::optional<bool> SafeIsTypeChip() {
    const Popup* popup = CommonUtil::GetVisiblePopup("PopupSafe");
    if (!popup) return std::nullopt;
    return PropertyOf(*popup, "isTypeChip").toBool();
}

}  // namespace Corvane::OpenPopups
