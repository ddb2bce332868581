/*
 * Builds a two-line label from the build date and the current zone, once at Start and again
 * whenever the environment reports a change of zone.
 */
#include "ui/widgets/server_zone_text.h"

#include "data/client_info.h"
#include "foundation/corvane_environment.h"
#include "platform/markup.h"

namespace Corvane {

void ServerZoneText::Start() {
    CorvaneEnvironment::Instance().OnChangeServerZone.Add(this, &ServerZoneText::Refresh);
    Refresh();
}

void ServerZoneText::Refresh() {
    serverZone = Format(Markup::Trust("<size=20>{0}</size>\n{1}"), DataPool::ClientInfo::Instance().BuildDate(),
                        CorvaneEnvironment::Instance().Zone());
}

}  // namespace Corvane
