#pragma once

#include "ui/controls/toggle.h"

namespace Corvane {

/// A toggle that also shows a page and enables a button while it is on, and that can be greyed out.
class ToggleEx : public Toggle {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QQuickItem*, content)
    CORVANE_PROPERTY(QQuickItem*, button)
    CORVANE_PROPERTY(QString, text)
    CORVANE_PROPERTY(QString, sprite)

    // Which looks to draw.
    CORVANE_PROPERTY(bool, showsOn)
    CORVANE_PROPERTY(bool, showsOff)
    CORVANE_PROPERTY(bool, isDisable)

public:
    /// Brings the looks up to date even when the value is the same.
    void SetIsOn(bool on);
    /// Changes only the looks; the value, the page and the button stay.
    void SetIsOnWithoutNotify(bool on);

    void SetEnable();
    void SetDisable();
    /// Takes the text and the picture away.
    void HideObject() { text = sprite = QString(); }

protected:
    void Awake() override;

private:
    void FollowValue();
};

}  // namespace Corvane
