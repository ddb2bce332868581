#pragma once

#include <QPointer>

#include "engine/component.h"

namespace Corvane {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// Whether a tap may switch off the toggle that is on.
    CORVANE_PROPERTY(bool, allowSwitchOff)

private:
    friend class Toggle;
    QList<QPointer<Toggle>> members_;
};

/// An on/off control without looks; Switch, CheckBox and Pill dress it.
class Toggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Writing it, as a binding does, is silent.
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY isOnChanged FINAL)
    Q_PROPERTY(Corvane::ToggleGroup* group READ Group WRITE SetGroup NOTIFY groupChanged FINAL)

public:
    bool IsOn() const { return isOn_; }
    /// Raises `toggled` when the value changes. In a group the old one's "off" comes before the new one's "on".
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Q_INVOKABLE void Click();

    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    Event<bool> OnValueChanged;

Q_SIGNALS:
    void toggled(bool on);
    void isOnChanged();
    void groupChanged();

private:
    void Set(bool on, bool notify);

    bool isOn_ = false;
    QPointer<ToggleGroup> group_;
};

}  // namespace Corvane
