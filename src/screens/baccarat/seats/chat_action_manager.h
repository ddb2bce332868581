#pragma once

#include "engine/component.h"
#include "platform/json.h"

namespace Corvane::Baccarat {

/// Shows the table's chat: emotes and macros at the sender's seat, and items in flight between two seats.
class ChatActionManager : public Corvane::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaccaratChat)

protected:
    void Start() override;

private:
    void OnUserChat(const Json& pack);
};

}  // namespace Corvane::Baccarat
