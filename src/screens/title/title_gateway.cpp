/*
 * Finds the client's public address, asks the gateway for the server addresses and decides whether
 * start-up may go on. ConnectGateway retries failed requests and hands a reply to
 * CheckGatewayReply, which looks for an error code, then maintenance, then puts the addresses in
 * force and compares versions. Only if none of these stops it does SignIn begin. A maintenance
 * notice without its text is kept in maintenanceInfo_ until the translation refresh ends.
 */
#include <QHostAddress>

#include "data/client_info.h"
#include "engine/application.h"
#include "flow/session/farewells.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "protocol/net_error.h"
#include "screens/title/title.h"

namespace Corvane {
namespace {

using DataPool::ClientInfo;
using ServerZone = CorvaneEnvironment::ServerZone;

// The counter is compared after it is raised, so the first request and 20 retries may fail; the
// 21st failure gives up.
constexpr int32_t kMaxReconnectGateWayCnt = 20;
constexpr double kRetryDelay = 0.5;

void UseConfiguredAddresses() {
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    environment.Server = environment.Info().Server;
    environment.CdnServer = environment.Info().CdnServer;
    environment.MembershipURL = environment.Info().MembershipURL;
    environment.APIURL = Settings::Instance().Text("membershipApiUrl");
}

/// A version that the store is still reviewing is known only to the Dev zone, and plays there. An answer without a
/// Dev entry has no such version.
bool IsUnderReview(const ServerZones& zones) {
    if (CorvaneEnvironment::Instance().Zone() != ServerZone::Pro) return false;
    const auto dev = zones.find(ServerZone::Dev);
    if (dev == zones.end()) return false;
    const QString& next = dev->second.AppVersion;
    // If Pro lists 2.3 and Dev lists 2.4, a Pro client of version 2.4 is under review. Once Pro
    // lists 2.4 as well, the version is out and the client uses the Pro addresses.
    return next == Application::Instance().version && next != zones.at(ServerZone::Pro).AppVersion;
}

}  // namespace

void Title::UseAddresses(const ServerZones& zones) {
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    // Assigned on each call, so an earlier review flag does not outlive a reply that no longer
    // supports it.
    const bool isReview = ClientInfo::Instance().IsAppReview = IsUnderReview(zones);
    const ServerZoneInfo& zone = zones.at(isReview ? ServerZone::Dev : environment.Zone());
    environment.Server = zone.Server;
    environment.CdnServer = zone.CDN;
    environment.MembershipURL = zone.MembershipURL;
    environment.APIURL = zone.APIURL;
}

HttpRequest Title::AskGateway(const QString& ip) {
    const QString site = QString::number(ToNumber(ClientInfo::Instance().AccountSite()));
    return Http::PostForm(CorvaneEnvironment::Instance().Gateway(), {{"ip", ip}, {"accountSite", site}});
}

Routine Title::GetIPAddress(QString url) {
    Debug::Log("Title GetIPAddress url: " + url);
    const HttpResponse response = co_await Http::Get(url);
    // A failed lookup is not fatal: the address found on the network interfaces stays in use.
    if (!response.ok) {
        Debug::Log("Title GetIPAddress Error " + response.error);
        co_return;
    }
    const QString text = QString::fromUtf8(response.body);
    Debug::Log("Title GetIPAddress Success " + text);
    // The body may end in a line break, hence the trimming. Text that is no address, such as an
    // error page, is ignored.
    if (const QHostAddress address(text.trimmed()); !address.isNull()) ClientInfo::Instance().IP = address.toString();
}

Routine Title::ConnectGateway() {
    const QString gateway = CorvaneEnvironment::Instance().Gateway();
    Debug::LogFormat("Title ConnectGateway Gateway: {0} IP: {1} AccountSite: {2}", gateway, ClientInfo::Instance().IP,
                     ClientInfo::Instance().AccountSite());
    if (gateway.isEmpty()) {
        // Without a gateway there is no reply to check, so the configured addresses apply and
        // sign-in starts at once, with no maintenance or version check.
        UseConfiguredAddresses();
        StartRoutine(SignIn());
        co_return;
    }

    const HttpResponse response = co_await AskGateway(ClientInfo::Instance().IP);
    if (response.ok) {
        Debug::Log(QString::fromUtf8(response.body));
        if (!CheckGatewayReply(ParseJson(response.body).value_or(Json()))) StartRoutine(SignIn());
        co_return;
    }
    Debug::Log(response.error);
    co_await Seconds(kRetryDelay);
    if (++reconnectGateWay_ > kMaxReconnectGateWayCnt) {
        Farewell::ServerUnreachable();
    } else {
        // Starts a fresh routine for the next try; the count survives in reconnectGateWay_, which
        // is a member for that reason.
        StartRoutine(ConnectGateway());
    }
}

// Returns true when start-up must stop. The order matters: during maintenance the player gets the
// notice before any address is read or put in force. The try block spans the whole body, so a
// missing field or zone ends in the farewell instead of a half-configured sign-in.
bool Title::CheckGatewayReply(const Json& reply) try {
    const Json& serverInfo = reply.at("serverInfo");
    if (serverInfo.contains("errcode")) {
        Farewell::ServerUnreachable(EnumName(CommonUtil::ConvertTo<NetError::CODE>(serverInfo.at("errcode"))));
        return true;
    }
    if (CheckMaintenance(reply.at("maintenance"))) return true;
    const ServerZones zones = ReadServerZones(serverInfo);
    UseAddresses(zones);
    // The version comes from the client's own zone, even when the addresses were taken from Dev.
    return CheckUpdate(zones.at(CorvaneEnvironment::Instance().Zone()).AppVersion);
} catch (const std::exception& failure) {
    Debug::LogError(QString("Title cannot read the gateway's reply: ") + failure.what());
    Farewell::ServerUnreachable();
    return true;
}

bool Title::CheckMaintenance(const Json& maintenance) {
    Debug::LogFormat("Title CheckMaintenance Count {0}", maintenance.size());
    maintenanceInfo_ = MaintenanceInfo::Read(maintenance, CorvaneEnvironment::Instance().Zone());
    if (!maintenanceInfo_) return false;
    Debug::Log(maintenanceInfo_->ToString());

    const Translations& texts = Translations::Instance();
    // The notice's text may be in the sheet that is still being fetched. The loading sign then
    // bridges the wait, and OnSheetRefreshed shows the notice.
    if (!texts.Has(maintenanceInfo_->Term()) && texts.IsRefreshPending()) {
        CommonUtil::ShowLoading();
    } else {
        ShowMaintenance();
    }
    return true;
}

void Title::OnSheetRefreshed(bool receivedNewData) {
    Debug::LogFormat("Title ReceivedNewData: {0} errorMsg: {1} maintenanceInfo is null: {2}", receivedNewData,
                     receivedNewData ? "" : "not refreshed", !maintenanceInfo_);
    // No notice is waiting, so the refresh needs no action here. With one waiting, it is shown
    // even after a failed refresh.
    if (!maintenanceInfo_) return;
    CommonUtil::HideLoading();
    ShowMaintenance();
}

void Title::ShowMaintenance() {
    // The notice must be set on entry. Taking it out of the member keeps a later refresh from
    // showing it a second time.
    const MaintenanceInfo info = *std::exchange(maintenanceInfo_, std::nullopt);
    const Translations& texts = Translations::Instance();
    // A term that is still unknown falls back to the message key itself, so the player sees some
    // text.
    Farewell::Maintenance(texts.Has(info.Term()) ? texts.Get(info.Term()) : info.MessageKey, info.StartTime,
                          info.EndTime);
}

bool Title::CheckUpdate(const QString& version) {
    const QString& ours = Application::Instance().version;
    Debug::LogFormat("Title CheckUpdate {0} > {1}", version, ours);
    const UpdateNeed need = CompareVersions(ours, version);
    if (need != UpdateNeed::Forced) {
        // An optional update is only noted for later, and start-up goes on.
        ClientInfo::Instance().NeedUpdate = need == UpdateNeed::Offered;
        return false;
    }
    Popup* popup = CommonUtil::ShowPopup("PopupUpdate");
    // The app quits however the popup is closed, so a forced update cannot be skipped; the store
    // opens first if its address is known.
    popup->OnHideStarted.Add(popup, [] {
        if (const QString store = ClientInfo::Instance().AppStoreURL(); !store.isEmpty()) Desktop::OpenInBrowser(store);
        Application::Instance().Quit();
    });
    return true;
}

}  // namespace Corvane
