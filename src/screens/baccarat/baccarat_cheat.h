#pragma once

#include "engine/component.h"

namespace Corvane::Baccarat {

/// For the developer: chooses the ranks of the next cards at this table, for the player and the banker in turn. It
/// lives in the table's scene, hidden until its button shows it, and keeps what was chosen until a reset or a send.
class BaccaratCheat : public Corvane::Component, public SceneInstance<BaccaratCheat> {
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
    /// Sends the cards for the table on screen, then empties and hides the panel.
    Q_INVOKABLE void OnClickSendButton();

private:
    void ShowCards();

    QStringList playerCard_;
    QStringList bankerCard_;
};

}  // namespace Corvane::Baccarat
