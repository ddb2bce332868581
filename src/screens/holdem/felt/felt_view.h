#pragma once

#include "engine/format.h"
#include "tables/game_main.h"

namespace Corvane {
class HoldemDataManager;
}

namespace Corvane::Holdem {

/// Base of the three managers that animate a hand: of seats, cards and chips. They keep no money and no cards of their
/// own, and hand the lead to each other through the model's GameState.
class FeltView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Once, when there is a table to show.
    virtual void Subscribe();
    /// Draws the table from the model, without animation.
    virtual void OnSetTableInfoCompleted() = 0;
    /// Stops whatever is under way. What is on screen stays until the next rebuild.
    virtual void PreMoveTable();

protected:
    static HoldemDataManager& Model();

    template <class View, class Handler>
    static void Listen(NetEvent::GTOC gtoc, View* view, Handler handler) {
        SceneHub().AddCallback(EnumName(gtoc), view, handler);
    }
    /// From now on the routines stop when the player leaves the table on screen.
    void StopWhenLeaving();
    virtual void OnBackground();

private:
    static VantorCallback& SceneHub();
    void OnLeaveTable(const Json& reply);
    void OnTournamentLeaveTable(const Json& tid);
    void TournamentDestoryTable();
};

}  // namespace Corvane::Holdem
