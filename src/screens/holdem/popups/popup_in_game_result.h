#pragma once

#include "engine/popup.h"

namespace Corvane {
class HoldemTable;
}

namespace Corvane::Holdem {

/// How the player's sit-and-go ended: the place and the prize, with the winning hand for a first place and the winners
/// of the last hand for any other. Its opener gives the two labels, a title and the player's name.
class PopupInGameResult : public Popup {
    Q_OBJECT
    QML_ELEMENT

    /// 0 when it is not known.
    CORVANE_PROPERTY(int, rank)
    CORVANE_PROPERTY(bool, isPrized)
    CORVANE_PROPERTY(QString, prize)
    /// 0 to 2 for the podium, 3 for any later place with a prize.
    CORVANE_PROPERTY(int, trophy)
    /// Of {picture, gray}.
    CORVANE_PROPERTY(QVariantList, cards)
    /// Of {name, avatarID, userKey}.
    CORVANE_PROPERTY(QVariantList, players)

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowFinalHand(const HoldemTable& table);
    void ShowWinners(const HoldemTable& table);
};

}  // namespace Corvane::Holdem
