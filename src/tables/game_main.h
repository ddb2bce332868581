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

protected:
    // Overrides call these.
    void Awake() override;
    void OnDestroy() override;

private:
    void Unregister();
};

}  // namespace Corvane
