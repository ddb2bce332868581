#pragma once

#include "engine/component.h"
#include "rules/game_define.h"

namespace Corvane::Holdem {

/// The panel on which the player chooses an action before their turn. The choice is kept by the joined table, which
/// withdraws it when a bet makes it stale; the action panel carries it out.
class BookBetting : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// Three of {shown, title, amount, isOn}.
    CORVANE_PROPERTY(QVariantList, toggles)
    CORVANE_PROPERTY(bool, isRightHanded, true)

public:
    /// Reads the amounts afresh.
    void Open();
    Q_INVOKABLE void OnClickToggle(int index);

protected:
    void Awake() override;
    void OnEnable() override { Open(); }

private:
    void Show();

    /// None for a toggle that is hidden.
    std::array<GameDefine::BookBetting, 3> types_{};
    int64_t callAmount_ = 0;
};

}  // namespace Corvane::Holdem
