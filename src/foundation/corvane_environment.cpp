/*
 * Reads the addresses of the three zones from the settings once, at construction, and answers from
 * the set that the current zone selects. Changing the zone reads nothing again and leaves the
 * separate addresses in force as they are.
 */
#include "foundation/corvane_environment.h"

#include "foundation/convert.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

// The order of the initialisers must match the fields of EnvironmentInfo.
EnvironmentInfo ReadZone(const QString& zone) {
    const auto address = [&](const char* name) {
        return Settings::Instance().Text("environment." + zone + '.' + name);
    };
    return {address("Gateway"), address("WebURL"), address("Server"), address("CdnServer"), address("MembershipURL")};
}

}  // namespace

CorvaneEnvironment::CorvaneEnvironment()
    : Local(ReadZone("Local")),
      Dev(ReadZone("Dev")),
      Pro(ReadZone("Pro")),
      zone_(CommonUtil::ConvertTo<ServerZone>(Settings::Instance().Get("environment.zone"))) {}

void CorvaneEnvironment::SetZone(ServerZone zone) {
    // The new zone is stored before the event is raised, so handlers that ask Info() get the new
    // addresses. Setting the same zone raises nothing.
    if (zone != std::exchange(zone_, zone)) OnChangeServerZone.Raise();
}

const EnvironmentInfo& CorvaneEnvironment::Info() const {
    // A zone number that is no member counts as Pro.
    return zone_ == ServerZone::Local ? Local : zone_ == ServerZone::Dev ? Dev : Pro;
}

}  // namespace Corvane
