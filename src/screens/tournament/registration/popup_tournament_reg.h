#pragma once

#include "engine/popup.h"
#include "screens/tournament/registration/tournament_payment.h"

namespace Corvane {

/// The form that registers, re-enters or cancels a registration. The lobby sequence handles the replies.
class PopupTournamentReg : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Set by the opener.
    CORVANE_PROPERTY(uint, mttID)
    CORVANE_PROPERTY(Corvane::TournamentPayment*, payment)

    CORVANE_PROPERTY(QString, title)
    /// Settled when the form opens: the tournament's state moves on with the clock.
    CORVANE_PROPERTY(bool, isCancel)

public:
    Q_INVOKABLE void OnClickConfirm();

private:
    void Start() override;

    DataPool::TournamentPtr info_;
};

}  // namespace Corvane
