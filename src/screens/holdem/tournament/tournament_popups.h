#pragma once

#include "engine/popup.h"
#include "screens/tournament/registration/tournament_payment.h"
#include "ui/widgets/timer.h"

// What a tournament table offers and announces between two hands.
namespace Corvane::Holdem {

/// Sells a rebuy, within five seconds, or an add-on, until the break ends. Its labels are the title, the question and
/// a note. The game sequence handles the reply.
class PopupInGameAddChip : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// Set by the opener.
    CORVANE_PROPERTY(bool, isPopupRebuy, true)
    CORVANE_PROPERTY(Corvane::Timer*, timer)
    CORVANE_PROPERTY(Corvane::TournamentPayment*, payment)

public:
    Q_INVOKABLE void OnClickBuy();

private:
    void Start() override;
};

/// Counts down a break. It leaves the scene's controls within reach, the add-on button among them.
class PopupInGameAddOnBreakTime : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(Corvane::Timer*, timer)
    CORVANE_PROPERTY(QString, title)
    CORVANE_PROPERTY(bool, offersAddOn)

private:
    void Start() override;
    void OnChangePlayState();
    void OnTimeOver();
};

/// Says why the next hand is not dealt yet, close to the prizes. Its labels are the title and the message.
class PopupInGameHandForHand : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PopupType { Open, OpenWithWaiting, DropOut };
    Q_ENUM(PopupType)

    /// Set by the opener.
    CORVANE_PROPERTY(Corvane::Holdem::PopupInGameHandForHand::PopupType, type)

private:
    void Start() override;
};

}  // namespace Corvane::Holdem
