/*
 * Switches a toggle and, through Set, turns off the others in its group before announcing its own
 * "on".
 */
#include "ui/controls/toggle.h"

namespace Corvane {

void Toggle::Click() {
    if (!isOn_ || !group_ || group_->allowSwitchOff) SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->members_.removeAll(this);
    group_ = group;
    if (group_) group_->members_.append(this);
    Q_EMIT groupChanged();
}

void Toggle::Set(bool on, bool notify) {
    if (on == std::exchange(isOn_, on)) return;
    Q_EMIT isOnChanged();
    if (on && group_) {
        // Walks a copy, since a handler may change the membership; a destroyed toggle reads as
        // null.
        for (const auto members = group_->members_; Toggle * other : members) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (!notify) return;
    OnValueChanged.Raise(on);
    Q_EMIT toggled(on);
}

}  // namespace Corvane
