#pragma once

#include "engine/popup.h"

// Two panels that each send one request, and leave its effect to the usual updates.

namespace Corvane {

/// Has the server grant a shop entry as if it had been paid for.
class DebugBillingTest : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QStringList, shopIDs)
    CORVANE_PROPERTY(int, shopID)

public:
    Q_INVOKABLE void OnClickDebugBillingBtn() const;

private:
    void Start() override;
};

/// Chooses the ranks of the next cards at the Baccarat table on screen: for the player and the banker in turn.
class BaccaratCheat : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, playerData)
    CORVANE_PROPERTY(QString, bankerData)
    /// The next card goes to the player.
    CORVANE_PROPERTY(bool, inputPlayer, true)
    CORVANE_PROPERTY(bool, hasCards)

public:
    Q_INVOKABLE void OnClickNumberBtn(const QString& rank);
    Q_INVOKABLE void OnClickReset();
    Q_INVOKABLE void OnClickSendButton();

private:
    void ShowCards();

    QStringList playerCard_;
    QStringList bankerCard_;
};

}  // namespace Corvane
