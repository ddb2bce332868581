#pragma once

#include <QList>
#include <map>
#include <optional>

#include "engine/clock.h"
#include "foundation/corvane_environment.h"
#include "platform/json.h"

// What the gateway says at start-up. Whatever reads it throws for a malformed reply.

namespace Corvane {

/// The addresses of one zone, and the version of the client that it expects.
struct ServerZoneInfo {
    explicit ServerZoneInfo(const Json& entry);

    QString Server;
    QString CDN;
    QString AppVersion;
    QString MembershipURL;
    QString APIURL;
};

using ServerZones = std::map<CorvaneEnvironment::ServerZone, ServerZoneInfo>;
ServerZones ReadServerZones(const Json& serverInfo);

struct MaintenanceInfo {
    /// Nothing unless the record puts that zone in maintenance.
    static std::optional<MaintenanceInfo> Read(const Json& record, CorvaneEnvironment::ServerZone zone);
    QString Term() const { return "Common/" + MessageKey; }
    QString ToString() const;

    DateTime StartTime;
    DateTime EndTime;
    QString MessageKey;
};

enum class UpdateNeed { None, Offered, Forced };
/// Only a lower second part forces an update, and never for a client whose first part is ahead.
UpdateNeed CompareVersions(const QString& app, const QString& gateway);

}  // namespace Corvane
