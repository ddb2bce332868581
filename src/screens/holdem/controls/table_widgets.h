#pragma once

#include <map>

#include "engine/component.h"

// The small widgets around the table. Each shows itself only at the kinds of table that it serves.
namespace Corvane::Holdem {

/// Applies its rule when it starts, and again whenever a table comes on screen.
class TableWidget : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Start() override;
    virtual void OnSetTableInfoCompleted() = 0;
};

/// Opens the chat, for a player who is seated.
class ChatBtn : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();

protected:
    void Start() override;
    void OnSetTableInfoCompleted() override;
};

/// Opens the channel's hand history.
class RecordBtn : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();

protected:
    void OnSetTableInfoCompleted() override;
};

/// A sit-and-go's prize pool; a tap shows how it is split.
class TotalPrizeBtn : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, totalPrize)

public:
    Q_INVOKABLE void OnClick();

protected:
    void OnSetTableInfoCompleted() override;
};

/// Spends one of a tournament's time extensions, and shows how many are left.
class ShotClockBtn : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, text)
    CORVANE_PROPERTY(bool, isUsable)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Start() override;
    void OnSetTableInfoCompleted() override;

private:
    void OnUpdateShotClockCount(uint16_t left);

    uint16_t maxShotClockCount_ = 0;
};

/// A friend table's password, and what the player has won or lost there since sitting down.
class FriendMatch : public Corvane::Holdem::TableWidget {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, password)
    CORVANE_PROPERTY(QString, amount, "0")
    /// -1 for a loss, 1 for a profit.
    CORVANE_PROPERTY(int, trend)

protected:
    void Start() override;
    void OnSetTableInfoCompleted() override;

private:
    struct Account {
        /// The buy-in and every rebuy.
        int64_t orgAmount = 0;
        /// Nothing until the first hand has been counted.
        std::optional<int64_t> profit;
    };

    /// Runs `change` on the account of the table on screen, if that is a friend table.
    void Change(const std::function<void(Account&)>& change);
    void Show();

    /// By table id.
    std::map<QString, Account> accounts_;
};

}  // namespace Corvane::Holdem
