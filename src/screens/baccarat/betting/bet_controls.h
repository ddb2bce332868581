#pragma once

#include "engine/component.h"

// What the player bets with. A tap only sends a request; the table changes when the server's event comes back.
namespace Corvane::Baccarat {

/// A control that is worked out from the model afresh at each new phase and each move of the player's own seat.
class BetControl : public Corvane::Component {
    Q_OBJECT
    QML_ANONYMOUS

    CORVANE_PROPERTY(bool, interactable)

protected:
    void Start() override;
    virtual void Refresh() = 0;
};

/// A bet area on the cloth, with its highlights. The main areas belong to a seat; the side areas are shared.
class BetAreaBtn : public Corvane::Baccarat::BetControl {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(int, betType)
    CORVANE_PROPERTY(int, seatNum)
    /// The player's stake here is in play.
    CORVANE_PROPERTY(bool, myBetEffect)
    CORVANE_PROPERTY(bool, winEffect)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Refresh() override;
};

/// A button of the bottom bar. The one that passes turns into the one that completes, and back.
class BetButton : public Corvane::Baccarat::BetControl {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class BetButtonType {
        Reset,
        Pass,
        Complete,
        PlayerRebetting,
        PlayerRebettingX2,
        BankerRebetting,
        BankerRebettingX2
    };
    Q_ENUM(BetButtonType)

    CORVANE_PROPERTY(Corvane::Baccarat::BetButton::BetButtonType, type)

public:
    Q_INVOKABLE void OnClick();

protected:
    void Refresh() override;

private:
    bool IsAllowed() const;
    int Multiplier() const;
    void Rebet() const;
};

/// The bottom bar, which offers the bet buttons only to a seated player.
class Bottom : public Corvane::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BetBar)

    CORVANE_PROPERTY(bool, watching, true)

protected:
    void Start() override;
};

}  // namespace Corvane::Baccarat
