/*
 * Turns the gateway's start-up JSON into a map of zones and an optional maintenance notice, and
 * compares the client's version with the one a zone expects. Versions are split into numbers
 * first, so 1.10 ranks above 1.9.
 */
#include "flow/session/gateway.h"

#include "data/fields.h"
#include "flow/session/farewells.h"
#include "foundation/debug.h"

namespace Corvane {
namespace {

using ServerZone = CorvaneEnvironment::ServerZone;

std::vector<uint> VersionParts(const QString& version) {
    std::vector<uint> parts;
    for (const QString& part : version.split('.')) {
        bool isNumber = false;
        // toUInt gives 0 for an unreadable part, so only isNumber tells "1.x" from "1.0".
        parts.push_back(part.toUInt(&isNumber));
        Debug::Assert(isNumber, "unreadable version " + version);
    }
    // CompareVersions indexes the second part unchecked and relies on this. The trimming below
    // stops at two parts for the same reason: 1.0.0 becomes 1.0, not 1.
    Debug::Assert(parts.size() >= 2, "the version " + version + " has no second part");
    // So that 1.2 and 1.2.0 are the same.
    while (parts.size() > 2 && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

ServerZoneInfo::ServerZoneInfo(const Json& entry) {
    const Fields fields(entry);
    fields.Read("host", Server);
    fields.Read("cdn", CDN);
    fields.Read("aos", AppVersion);
    fields.Read("crv_url", MembershipURL);
    fields.Read("crv_api_url", APIURL);
}

ServerZones ReadServerZones(const Json& serverInfo) {
    Debug::Assert(serverInfo.is_array(), "\"serverInfo\" is no list");
    ServerZones zones;
    for (const Json& entry : serverInfo) {
        const auto zone = Fields(entry).Get<ServerZone>("env");
        Debug::LogFormat("Title ConnectGateway env: {0}", zone);
        // try_emplace keeps the first entry and reports false for a repeated zone.
        Debug::Assert(zones.try_emplace(zone, entry).second, Format("the zone {0} is repeated", zone));
    }
    return zones;
}

std::optional<MaintenanceInfo> MaintenanceInfo::Read(const Json& record, ServerZone zone) {
    if (record.empty()) return std::nullopt;
    const Fields fields(record);
    // A record for another zone is dropped before its isMaintenance is read, so that key may be
    // missing there.
    if (fields.Get<ServerZone>("env") != zone || fields.Get<int32_t>("isMaintenance") != 1) return std::nullopt;
    const auto key = fields.GetOr<QString>("message");
    return MaintenanceInfo{fields.Get<DateTime>("startTime"), fields.Get<DateTime>("endTime"),
                           key.isEmpty() ? "maintenance mode" : key};
}

QString MaintenanceInfo::ToString() const {
    return Format("MaintenanceInfo MessageKey: {0} StartTime:{1} EndTime: {2}", MessageKey,
                  Farewell::LocalMinute(StartTime), Farewell::LocalMinute(EndTime));
}

UpdateNeed CompareVersions(const QString& app, const QString& gateway) {
    const std::vector<uint> ours = VersionParts(app);
    const std::vector<uint> theirs = VersionParts(gateway);
    // Against 1.3, 1.2 is forced, while 2.2 needs nothing. Against 2.3, 1.2 is forced but 1.5 is
    // only offered the update, since its second part is not lower. A change in the third part, 1.2
    // to 1.2.1, is also just offered.
    if (ours[0] <= theirs[0] && ours[1] < theirs[1]) return UpdateNeed::Forced;
    return ours < theirs ? UpdateNeed::Offered : UpdateNeed::None;
}

}  // namespace Corvane
