#pragma once

#include "engine/component.h"
#include "screens/baccarat/cards/card_open_manual_mode.h"
#include "screens/baccarat/cards/card_score.h"

namespace Corvane::Baccarat {

class Card;

/// The cards of a hand: it deals them, opens each when the server says so (by itself, or by handing it to the squeeze
/// panel), shows the points and the winner, and sweeps them away. An event that overtakes an animation cuts it short,
/// and the table is laid out anew from the model.
class CardManager : public Corvane::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaccaratCardManager)

    CORVANE_PROPERTY(Corvane::Baccarat::CardScore*, playerCardScore)
    CORVANE_PROPERTY(Corvane::Baccarat::CardScore*, bankerCardScore)
    CORVANE_PROPERTY(Corvane::Baccarat::CardOpenManualMode*, cardOpenManualMode)

protected:
    void Start() override;

private:
    /// What one side has on the table.
    struct Hand {
        QQuickItem* Slot(int position) const;

        const Side* side = nullptr;
        CardScore* score = nullptr;
        std::vector<Card*> cards{};
    };

    void ClearCards();
    void SetCards();
    void LayOut(Hand& hand);
    Card* AddCard(Hand& hand, QQuickItem* spot);

    void OnDealCardMain();
    Routine DealMainCards();
    Tween DealCard(Hand& hand, bool isMainDeal = false);

    void OpenCard(Hand& hand, int position);
    Routine OpenByItself(Hand* hand, int position);
    Routine HandToLeader(Hand* hand, int position);

    void OnResult();
    void OnEndGame();

    std::array<Hand, 2> hands_;
    TaskHandle animation_;
};

}  // namespace Corvane::Baccarat
