#pragma once

#include "engine/component.h"
#include "foundation/vantor_callback.h"
#include "protocol/net_event.h"

namespace Corvane {

/// Base of the two table scenes, and all that the game manager knows of them. Its hub carries each in-table event to
/// the scene's views, under the event's name.
class GameMain : public Component, public IVantorCallback {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;
    ~GameMain() override;

    /// One event of the table on screen, after the models have applied it.
    virtual void OnNotiGame(NetEvent::GTOC gtoc, const Json& pack) = 0;

    // For the Hold'em scene, which alone has several tables.
    /// Resets whatever belongs to the table on screen: another one is about to be shown.
    virtual void PreMoveTable() {}
    /// The table of the switch bar's first button; empty without one.
    virtual QString FirstTableButtonTID() const { return {}; }

protected:
    // Overrides call these.
    void Awake() override;
    void OnDestroy() override;

private:
    void Unregister();
};

}  // namespace Corvane
