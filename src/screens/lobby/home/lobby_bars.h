#pragma once

#include "engine/component.h"

namespace Corvane {

/// The top bar: who is playing, and with how much.
class Top : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, nick)
    CORVANE_PROPERTY(QString, gold)

private:
    void Awake() override;
    void Refresh();
};

/// A game's tile on the home view, with the number of its players.
class HomeGameButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// A NetCommon::HOLDEM_SUB_TYPE.
    CORVANE_PROPERTY(int, subType, 1)
    /// Empty when nobody plays.
    CORVANE_PROPERTY(QString, userCount)

public:
    Q_INVOKABLE void OnClick() const;

private:
    void Awake() override;
    void OnUpdateChannelState();
};

/// Tells a menu button whether something new waits behind it.
class ButtonNoti : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Category { Mailbox, Mission, Message, Gift, Ticket, More };
    Q_ENUM(Category)

    CORVANE_PROPERTY(Corvane::ButtonNoti::Category, category)
    CORVANE_PROPERTY(bool, marked)

private:
    void Awake() override;
    void Refresh();
};

}  // namespace Corvane
