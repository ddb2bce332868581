#pragma once

#include "protocol/messages/lobby.h"
#include "support/journey.h"

namespace Corvane {

/// A journey to the sandbox's Baccarat tables, as Ada. Cards open by themselves at odd channel ids.
class BaccaratJourney : public Journey {
public:
    using Journey::Journey;

    /// Runs the "baccarat" command on the channel's table, and gives its true snapshot.
    Json Table(Json changes = Json::object()) {
        changes.update({{"cmd", "baccarat"}, {"cid", cid}});
        return Control(changes);
    }

    /// From the lobby to the table, as a watcher.
    void Join() {
        ReplyTo<LOBBY::JoinChannel>(cid);
        LOBBY::WaitTable::Instance().Send(QString::number(cid));
        WaitFor("miniBoard");
        StepFrame();
    }

    uint32_t cid = 22101;
};

}  // namespace Corvane
