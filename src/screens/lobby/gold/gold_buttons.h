#pragma once

#include "screens/lobby/gold/gold_lobby.h"

namespace Corvane {

/// A button that is enabled while the player can afford the chosen game.
class GoldButton : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    CORVANE_PROPERTY(bool, interactable)

protected:
    virtual bool CanAfford(int64_t gold) const;

private:
    void OnEnable() override;
    void Refresh();
};

/// Quick play: the fullest open table of the highest channel that the player can enter, or else a new table.
class StartRight : public GoldButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClickButton();

private:
    bool CanAfford(int64_t gold) const override;

    GoldTableJoin join_;
};

class CreateGoldTable : public GoldButton {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the chosen game's creation popup, at the stakes of `cid` if that is not 0, unless the room is full.
    static void Offer(uint32_t cid = 0);

    Q_INVOKABLE void OnClickButton() const { Offer(); }

private:
    bool CanAfford(int64_t gold) const override;
};

}  // namespace Corvane
