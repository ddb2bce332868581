#pragma once

#include <vector>

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Holdem {

/// A row of card anchors about its own position, each turned `tilt` degrees further than the one before.
class CardFan : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, count)
    CORVANE_PROPERTY(double, spacing)
    CORVANE_PROPERTY(double, tilt)

public:
    CardFan();
    /// Throws outside the row.
    QQuickItem* At(int index) const { return anchors_.at(index); }

private:
    void Spread();

    std::vector<QQuickItem*> anchors_;
};

/// One place at the table: where a seat is drawn, with the anchors of its cards, bet and markers.
class SeatInfo : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    /// Clockwise from the bottom, 0 to 8; 9 is the top of a table of two or six.
    CORVANE_PROPERTY(int, seatIndex)
    /// The place of the player's own seat, which stands in for place 0.
    CORVANE_PROPERTY(bool, mine)
    /// On the left half of the table, or in the middle.
    CORVANE_PROPERTY(bool, leftSide, true)
    CORVANE_PROPERTY(Corvane::Holdem::CardFan*, dealPos)
    CORVANE_PROPERTY(Corvane::Holdem::CardFan*, openPos)
    CORVANE_PROPERTY(QQuickItem*, chipPos)
    /// Where the amount stands beside the bet: -1 to its left, 1 to its right, 0 below it.
    CORVANE_PROPERTY(int, amountSide)
    CORVANE_PROPERTY(QQuickItem*, dealerBtnPos)

    // What the seat manager shows here.
    CORVANE_PROPERTY(int, seatNum)
    CORVANE_PROPERTY(bool, showSitDown)
    CORVANE_PROPERTY(bool, canSitDown)
    CORVANE_PROPERTY(bool, reserved)
    /// "SB", "BB", "PB" or empty.
    CORVANE_PROPERTY(QString, blind)

public:
    Q_INVOKABLE void OnClickSitDown();
};

/// The one table of anchors that seats, cards, chips and markers are moved between. TableAnchors.qml places them.
class TableLayout : public Component, public SceneInstance<TableLayout> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, seatCount, 6)
    CORVANE_PROPERTY(int, handSize, 2)
    /// Where cards come from, and where folded ones go.
    CORVANE_PROPERTY(QQuickItem*, deckPos)
    CORVANE_PROPERTY(Corvane::Holdem::CardFan*, communityCardPos)
    /// The main pot stands in the middle until it has to make room for a side pot.
    CORVANE_PROPERTY(QQuickItem*, onlyPotPos)
    CORVANE_PROPERTY(QQuickItem*, mainPotPos)
    CORVANE_PROPERTY(QQuickItem*, sidePotPos)
    CORVANE_PROPERTY(QQuickItem*, dealerBtn)

public:
    /// A size without a layout is logged, and leaves no places.
    void Arrange(GameDefine::MaxPlayer maxPlayer, int cardsInHand);

    /// The places of this table size, in the order of their positions.
    const std::vector<SeatInfo*>& SeatInfos() const { return inUse_; }
    /// Every place, in use or not.
    const QList<SeatInfo*>& AllSeatInfos() const { return all_; }
    /// Where the seat belongs once the table is turned to the player; null for a seat that it does not have.
    SeatInfo* PlaceOf(GameDefine::SeatNum seatNum) const;

protected:
    void Awake() override;

private:
    SeatInfo* Find(int seatIndex, bool mine) const;

    QList<SeatInfo*> all_;
    std::vector<SeatInfo*> inUse_;
};

}  // namespace Corvane::Holdem
