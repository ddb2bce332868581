#include "data/client_info.h"

#include <QLocale>

#include "data/fields.h"
#include "engine/application.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace Corvane::DataPool {
namespace {

using NetCommon::ACCOUNT_SITE;

constexpr qsizetype kLongestDeviceVersion = 50;
constexpr int64_t kTicksPerMillisecond = 10'000;

template <class T>
T ReadBuildFact(const QString& resource, std::string_view key) {
    const Json facts = ParseJson(Files::Read(":/assets/" + resource + ".json").value()).value();
    return Fields(facts).Get<T>(key);
}

}  // namespace

void ClientInfo::OnCreateInstance() {
    ProtocolVer = ReadBuildFact<QString>("version", "protocol_ver");
    Debug::Log("ClientInfo " + ProtocolVer);
}

QString ClientInfo::AppVersion() const {
    return Format("{0} ({1})", Application::Instance().version,
                  ReadBuildFact<QString>("ClientInfo", "BundleVersionCode"));
}

QString ClientInfo::BuildDate() const {
    const TimeSpan sinceYearOne(ReadBuildFact<int64_t>("ClientInfo", "BuildDate") / kTicksPerMillisecond);
    return QLocale().toString(ToUtc(kMinDateTime + sinceYearOne).date(), QLocale::ShortFormat);
}

QString ClientInfo::DeviceUniqueID() const {
    return Device::Instance().UniqueId();
}

QString ClientInfo::DeviceVersion() const {
    QString description = Device::Instance().operatingSystem;
    description.remove(' ');
    if (const qsizetype bracket = description.indexOf('('); bracket > 0) description.truncate(bracket);
    description.truncate(kLongestDeviceVersion);
    // Trailing white space goes; leading white space is part of the description.
    while (!description.isEmpty() && description.back().isSpace()) description.chop(1);
    return description;
}

QString ClientInfo::DeviceModel() const {
    const Device& device = Device::Instance();
    Debug::LogFormat("Get DeviceModel : {0} {1}", device.manufacturer, device.model);
    return QString(device.model).remove(device.manufacturer);
}

ACCOUNT_SITE ClientInfo::AccountSite() const {
    const QString& company = Application::Instance().companyName;
    const QString siteName = company.toUpper().replace(' ', '_');
    const auto site = CommonUtil::ConvertTo<ACCOUNT_SITE>(siteName);
    Debug::LogFormat("AccountSite {0} {1} {2}", siteName, company, site);
    return site;
}

QString ClientInfo::AppStoreURL() const {
    return AccountSite() == ACCOUNT_SITE::ZUNDAR ? Settings::Instance().Text("appStoreUrl") : QString();
}

Json ClientInfo::Info() const {
    return {{"udid", DeviceUniqueID()},
            {"market_type", ToNumber(MarketType)},
            {"device_os", DeviceVersion()},
            {"device_model", DeviceModel()},
            {"ip", IP},
            {"app_ver", AppVersion()}};
}

QString ClientInfo::ToString() const {
    return Format(
        "UDID: {0}\nMARKET_TYPE: {1}\nDEVICE_OS: {2}\nDEVICE_VERSION: {3}\nDEVICE_MODEL: {4}\nIP: {5}\n"
        "APP_VER: {6}",
        DeviceUniqueID(), MarketType, DeviceOS, DeviceVersion(), DeviceModel(), IP, AppVersion());
}

}  // namespace Corvane::DataPool
