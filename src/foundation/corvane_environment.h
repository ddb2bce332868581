#pragma once

#include <QString>

#include "engine/enum.h"
#include "engine/event.h"
#include "engine/single_instance.h"

namespace Corvane {

/// The configured addresses of one zone. The last three serve when there is no gateway.
struct EnvironmentInfo {
    QString Gateway;
    QString WebURL;
    QString Server;
    QString CdnServer;
    QString MembershipURL;
};

/// The server zone and its addresses, from "environment" in the settings; without them, zone Local and no addresses.
class CorvaneEnvironment : public SingleInstance<CorvaneEnvironment> {
public:
    CORVANE_NESTED_ENUM(ServerZone, int32_t, Local, Dev, Pro);

    CorvaneEnvironment();

    ServerZone Zone() const { return zone_; }
    void SetZone(ServerZone zone);
    Event<> OnChangeServerZone;

    const EnvironmentInfo& Info() const;
    const QString& Gateway() const { return Info().Gateway; }
    const QString& WebURL() const { return Info().WebURL; }

    EnvironmentInfo Local, Dev, Pro;

    // The addresses in force, which start-up writes once it has asked the gateway.
    QString Server;
    QString CdnServer;
    QString MembershipURL;
    QString APIURL;

    /// The zone's name, set when the data tables start loading.
    QString EnvironmentServerZone;

private:
    ServerZone zone_;
};

}  // namespace Corvane
