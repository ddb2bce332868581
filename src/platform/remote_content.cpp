/*
 * Downloads a JSON catalogue and answers which of its assets carry a given label. Initialize
 * fetches and parses it into locations_, which Locate then filters, so Locate finds nothing until
 * Initialize has finished.
 */
#include "platform/remote_content.h"

#include "engine/log.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace Corvane {
namespace {

QString Text(const Json& value) {
    return QString::fromStdString(value.get<std::string>());
}

// Throws for a failed response, for a body that does not parse and for an asset that lacks a
// field, so the caller gets a complete list or none.
std::vector<RemoteContent::Location> ReadCatalogue(const HttpResponse& response, const QUrl& address) {
    if (!response.ok) throw std::runtime_error(response.error.toStdString());
    const Json catalogue = ParseJson(response.body).value_or(Json());
    std::vector<RemoteContent::Location> locations;
    for (const Json& asset : catalogue.at("assets")) {
        auto& location = locations.emplace_back();
        location.name = Text(asset.at("name"));
        for (const Json& label : asset.at("labels")) location.labels.append(Text(label));
        location.isText = Text(asset.at("type")) == "text";
        // A relative "ItemDefine.csv" replaces the last path segment of the catalogue's address;
        // an absolute one stays as it is.
        location.url = address.resolved(Text(asset.at("url"))).toString(QUrl::FullyEncoded);
    }
    return locations;
}

}  // namespace

Routine RemoteContent::Initialize() {
    locations_.clear();
    const QString address = Settings::Instance().Text("contentCatalogUrl");
    const HttpResponse response = co_await Http::Get(address);
    try {
        locations_ = ReadCatalogue(response, address);
    } catch (const std::exception& failure) {
        EngineLog::WriteWithTime(LogLevel::Error, QString("The content catalogue cannot be read: ") + failure.what());
    }
}

std::vector<RemoteContent::Location> RemoteContent::Locate(const QString& label) const {
    // Works on a copy, so the catalogue stays whole for the next label and its order is kept.
    std::vector<Location> found = locations_;
    std::erase_if(found, [&](const Location& location) { return !location.labels.contains(label); });
    return found;
}

}  // namespace Corvane
