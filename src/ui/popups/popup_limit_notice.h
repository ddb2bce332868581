#pragma once

#include "engine/popup.h"
#include "ui/widgets/timer.h"

namespace Corvane {

/// Says that play is blocked: until a date for a blocked account, or for the count-down of the player's own break.
class PopupLimitNotice : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QDateTime, targetTime)
    CORVANE_PROPERTY(bool, isPopupTypeDate)
    CORVANE_PROPERTY(Corvane::Timer*, timer)
    CORVANE_PROPERTY(QString, targetDate)

protected:
    void Start() override;

private:
    void OnTimeOver();
};

}  // namespace Corvane
