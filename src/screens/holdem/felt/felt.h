#pragma once

#include <array>

#include "engine/component.h"

namespace Corvane::Holdem {

class FeltView;

/// Everything on the table, as the root of HoldemFelt.qml. It starts the chip, seat and card managers once there is a
/// table, and has them rebuild in that order: the seats put their bets on a cleared felt. A hand that has already
/// ended is paid out after all three, to the seats of the table now shown.
class Felt : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    static std::array<FeltView*, 3> Views();
    Routine WaitForTable();
    void Rebuild();
};

}  // namespace Corvane::Holdem
