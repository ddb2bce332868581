#pragma once

#include "screens/table/cards/table_card.h"

namespace Corvane::Baccarat {

/// One pooled card on the table. It is moved onto spots, whose place, angle and size it takes, but stays a child of the
/// card layer, so that its z is its sorting order. `mainCard` is its face; the back lies over that and can slide off.
class Card : public Corvane::GameCommon::Card {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaccaratCard)

    CORVANE_PROPERTY(QString, backCard)
    /// The pips that stand in for the face while the back slides, so that the rank is not given away; else empty.
    CORVANE_PROPERTY(QString, cover)
    CORVANE_PROPERTY(bool, showsFront)
    CORVANE_PROPERTY(double, faceAlpha, 1)
    CORVANE_PROPERTY(double, backAlpha, 1)
    CORVANE_PROPERTY(double, backX)
    CORVANE_PROPERTY(double, backY)
    /// Its side has won.
    CORVANE_PROPERTY(bool, lineEffect)

public:
    static constexpr int SORTING_ORDER_LOW = 2;
    static constexpr int SORTING_ORDER_NORMAL = 10;
    static constexpr int SORTING_ORDER_HIGH = 20;
    static constexpr int SORTING_ORDER_SQUEEZE = 50;

    static QString GetCardSprite(const QString& code, bool onlyPattern);

    void SetIndex(const QString& index) override;
    void Set(const QString& code, bool showBack);
    void Open(bool showBack);

    /// Face down, from where it lies through the world points and onto the spot. A card of the main deal stays on top
    /// once it has landed, and finishes turning and growing in its own time; any other lands with the spot's angle and
    /// size, on the normal layer.
    Tween Deal(QQuickItem* spot, std::vector<QPointF> wayPoints, bool isMainDeal = false);
    Tween Move(QQuickItem* spot, int sortingOrder);
    void ForceMove(QQuickItem* spot, bool open, int sortingOrder);
    Tween Flip(bool toBack, bool playSound);
    /// Slides the back off as slowly as the pips of its rank deserve.
    Tween AutoSqueeze();
    /// Turns over, flies to the spot shrinking to nothing, and goes back to the pool.
    void Discard(QQuickItem* spot);

    /// A is 1, K is 13.
    int CardNum = 0;

private:
    /// Takes the spot's angle and size.
    Tween Align(QQuickItem* spot);
    Tween BackCardFadeOut();
};

}  // namespace Corvane::Baccarat
