#pragma once

#include "screens/table/cards/table_card.h"

namespace Corvane::Holdem {

/// One pooled card of a hand or of the board, and the short animations that every movement is made of.
class Card : public Corvane::GameCommon::Card {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoldemCard)

    CORVANE_PROPERTY(bool, faceUp)
    CORVANE_PROPERTY(bool, gray)
    /// The outline of a winning card.
    CORVANE_PROPERTY(bool, line)
    CORVANE_PROPERTY(bool, shadow)
    /// It is shown at several times its size, and needs a finer picture.
    CORVANE_PROPERTY(bool, magnified)

public:
    /// Its code is known, though a dealt card keeps its back up until it is flipped.
    bool IsOpen() const { return !Index().isEmpty(); }

    void Reset();
    /// Face up with that code at once, or face down for an empty one.
    void Set(const QString& index);
    void Set(const QString& index, QQuickItem* parent);
    void SetBack();
    void SetFront();

    /// Flies face down from where it is to the anchor.
    void Deal(const QString& index, QQuickItem* target, double delay, bool playDealSound, Action done = {});
    /// Flies to the anchor, and hangs under it from then on.
    void Move(QQuickItem* targetAnchor, Action done = {});
    /// Hangs under the anchor at once, and glides onto it.
    void ChangeParent(QQuickItem* parent, double duration, Action done = {});

    /// Each half of the turn takes `duration`.
    void Flip(bool toBack, double duration, Action done = {});
    void Open(const QString& index, double duration, Action done = {});
    /// At the end of a hand. Another player's card also moves to `target`, and opens only once.
    void Open(const QString& index, QQuickItem* target, bool myCard);

    void SetGray() { gray = true; }
    void WinGame(bool enlarge);
    /// Undoes WinGame, but for the colour.
    void Reset(bool toSmall);
    /// The player's own card stays, greyed; any other flies to the deck and goes back to the pool.
    void Fold(bool myCard);

protected:
    void Awake() override;

private:
    Tween GlideOnto(QQuickItem* parent, double duration, double delay);
};

}  // namespace Corvane::Holdem
