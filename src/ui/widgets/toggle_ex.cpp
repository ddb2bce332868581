/*
 * Keeps the drawn looks, the page and the button in step with the value of the toggle.
 */
#include "ui/widgets/toggle_ex.h"

namespace Corvane {

void ToggleEx::Awake() {
    connect(this, &Toggle::isOnChanged, this, &ToggleEx::FollowValue);
    // The signal tells of later changes only, so the value held at this point is applied by hand.
    FollowValue();
}

void ToggleEx::SetIsOn(bool on) {
    Toggle::SetIsOn(on);
    FollowValue();
}

void ToggleEx::SetIsOnWithoutNotify(bool on) {
    showsOn = on;
    showsOff = !on;
}

void ToggleEx::SetEnable() {
    showsOff = true;
    isDisable = false;
}

void ToggleEx::SetDisable() {
    showsOn = showsOff = false;
    isDisable = true;
}

void ToggleEx::FollowValue() {
    SetIsOnWithoutNotify(IsOn());
    if (content()) content()->setVisible(IsOn());
    if (button()) button()->setEnabled(IsOn());
}

}  // namespace Corvane
