#pragma once

#include "engine/component.h"

namespace Corvane::Holdem {

class TableButton;

/// The switch bar: a button for each joined table, then the slot that adds one. A swipe across the felt switches too.
class TableButtonManager : public Component, public SceneInstance<TableButtonManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kSlotCount = 4;
    /// There is room for one more table, but a tournament entry is on its way to take it.
    static bool IsLastSlotPromised();

    /// Of the first button.
    QString TID() const;
    /// With `hold` the button keeps its place for the table that the player is about to be moved to.
    void HoldTable(const QString& tid, bool hold, bool clear);
    void Reset();
    /// Shows the table whose button is the next one to the left or to the right.
    void Swipe(bool left);

    // A touch on the felt.
    Q_INVOKABLE void OnTouchBegan(double x);
    Q_INVOKABLE void OnTouchMoved() { ++touchMoveCount_; }
    Q_INVOKABLE void OnTouchEnded(double x);

protected:
    void Awake() override;

private:
    /// Null for an empty id, and for one that no button has.
    TableButton* FindTable(const QString& tid) const;
    void OnAddTable(const QString& tid);
    void OnRemoveTable(const QString& tid);
    /// Shows the buttons with a table and the add slot behind the last of them; nothing moves.
    void Arrange();
    /// The buttons with a table move up over the free ones, which a table that has gone leaves.
    void CloseUp();

    /// In bar order. When a table goes the buttons themselves move up, so each keeps whatever it has under way.
    std::vector<TableButton*> tableButtons_;
    double touchX_ = 0;
    int touchMoveCount_ = 0;
};

}  // namespace Corvane::Holdem
