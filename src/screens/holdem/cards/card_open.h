#pragma once

#include <vector>

#include "engine/component.h"
#include "foundation/common_define.h"

namespace Corvane::Holdem {

class Card;
class CardOpenSlide;
class CardSqueeze;

/// The screen on which the player turns up two hole cards by hand, by sliding or by squeezing. It is open while it is
/// visible, and completes by itself after ten seconds. The cards stay the card manager's.
class CardOpen : public Component, public SceneInstance<CardOpen> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QQuickItem*, leftCard)
    CORVANE_PROPERTY(QQuickItem*, rightCard)
    /// The CardOpenType in force, for the mode panel, and whether that panel is in sight.
    CORVANE_PROPERTY(int, mode)
    CORVANE_PROPERTY(bool, showSelectType)

public:
    void SetCard(const std::vector<Card*>& handCards);
    /// Ends the opening: the cards go back to the seat, and a table that was waiting may take the screen.
    void CompleteMove();
    /// Closes the screen without completing.
    void Reset();

    /// Switches the mode and stores it for later hands. Takes a CardOpenType.
    Q_INVOKABLE void SelectType(int type);
    void HideSelectType() { ShowSelectType(false); }

    bool IsNowCardOpen() const { return !cards_.empty(); }
    bool IsCompleteMove() const { return isCompleteMove_; }
    bool Holds(const std::vector<Card*>& hand) const { return hand == cards_; }

protected:
    void Awake() override;

private:
    void TurnCards(double duration);
    void ShowSelectType(bool show);
    void ShowView(CommonDefine::CardOpenType type);

    CardOpenSlide* slide_ = nullptr;
    CardSqueeze* squeeze_ = nullptr;
    std::vector<Card*> cards_;
    bool isCompleteMove_ = false;
};

}  // namespace Corvane::Holdem
