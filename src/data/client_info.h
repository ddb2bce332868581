#pragma once

#include "foundation/vantor_singleton.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// What the client states about itself and the device. It holds nothing that came from the game server.
class ClientInfo : public VantorSingleton<ClientInfo> {
public:
    /// The server knows this client under these two, whatever it runs on.
    static constexpr auto MarketType = NetCommon::MARKET_TYPE::ostrel_google;
    static constexpr char DeviceOS[] = "Android";

    /// "1.0.0 (1)": the version and the build number.
    QString AppVersion() const;
    QString BuildDate() const;
    QString DeviceUniqueID() const;
    /// The operating system's description, shortened to fit the server's column.
    QString DeviceVersion() const;
    QString DeviceModel() const;
    /// The edition, which follows the company name.
    NetCommon::ACCOUNT_SITE AccountSite() const;
    /// Empty for an edition without a store page.
    QString AppStoreURL() const;

    /// The device record of the login request.
    Json Info() const;
    /// The block of facts that a support inquiry ends with.
    QString ToString() const;

    bool ShowSplash = false;
    QString ProtocolVer;
    QString IP;
    bool NeedUpdate = false;
    bool IsAppReview = false;

private:
    void OnCreateInstance() override;
};

}  // namespace Corvane::DataPool
