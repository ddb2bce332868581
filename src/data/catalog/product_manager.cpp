#include "data/catalog/product_manager.h"

#include "data/catalog/in_app_product_info.h"
#include "data/fields.h"
#include "data/tournament/tournament_prize_info.h"
#include "engine/application.h"
#include "foundation/corvane_environment.h"
#include "foundation/popups.h"
#include "foundation/send_email.h"
#include "foundation/terms.h"
#include "platform/http.h"
#include "platform/remote_content.h"
#include "protocol/messages/account.h"
#include "protocol/messages/common.h"

namespace Corvane {
namespace {

using DataFileName = ProductManager::DataFileName;

constexpr char kLabel[] = "data";

struct Download {
    DataFileName table;
    /// As the catalogue spells it.
    QString name;
    HttpRequest request;
};

/// Starts them all at once. An asset that is named like no table is skipped.
std::vector<Download> StartDownloads(const std::vector<RemoteContent::Location>& locations) {
    std::vector<Download> downloads;
    for (const auto& location : locations) {
        if (const auto table = EnumTableOf(DataFileName{}).ValueOf(location.name.toStdString())) {
            downloads.push_back({static_cast<DataFileName>(*table), location.name, Http::Get(location.url)});
        } else {
            Debug::LogWarningFormat("LoadAssets {0} is no table and is skipped", location.name);
        }
    }
    return downloads;
}

bool Store(ProductManager& loader, const Download& download, const HttpResponse& response) {
    const DataFileName table = download.table;
    try {
        if (!response.ok) throw std::runtime_error(response.error.toStdString());
        // That table holds the mail account.
        const bool isSecret = table == DataFileName::EnvDefine;
        Debug::Log("LoadAssets " + download.name + (isSecret ? QString() : ' ' + QString::fromUtf8(response.body)));
        loader.ReadTable(table, response.body);
        return true;
    } catch (const std::exception& failure) {
        Debug::LogErrorFormat("LoadAssets {0} cannot be read: {1}", table, failure.what());
        return false;
    }
}

template <class Record>
void Replace(DataPool::DataTable<Record>& table, const QByteArray& text) {
    table = DataPool::ReadFile<Record>(text);
}

void ReadMailAccount(const QByteArray& text) {
    const std::vector<Json> rows = CSVReader::Read(text);
    const Fields account(rows.at(0));
    const auto userName = account.Get<QString>("email_username");
    SendEmail::SetPassword(account.Get<QString>("email_password"));
    SendEmail::SetUserName(userName);
}

void ShowFailure() {
    CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationCommon(30), [] { Application::Instance().Quit(); });
}

}  // namespace

void ProductManager::OnCreateInstance() {
    ACCOUNT::Auth::Instance().AddRecvListener(this, &ProductManager::OnAuth);
    COMMON::TicketTitleList::Instance().AddRecvListener(this, &ProductManager::OnTicketTitleList);
}

void ProductManager::ReadDataFile() {
    if (readComplete_) return;
    CorvaneEnvironment& environment = CorvaneEnvironment::Instance();
    environment.EnvironmentServerZone = EnumName(environment.Zone());
    // A load still under way gives way to this one, so that the outcome is reported once.
    loader_.StopAllRoutines();
    loader_.StartRoutine(LoadAssets());
}

Routine ProductManager::LoadAssets() {
    RemoteContent content;
    co_await content.Initialize();
    Debug::Log("we're done with init now");

    std::vector<RemoteContent::Location> locations = content.Locate(kLabel);
    Debug::LogFormat("LoadAssests {0}", locations.size());
    std::erase_if(locations, std::not_fn(&RemoteContent::Location::isText));

    bool isWhole = !locations.empty();
    std::vector<Download> downloads = StartDownloads(locations);
    for (Download& download : downloads) {
        const HttpResponse response = co_await download.request;
        isWhole &= Store(*this, download, response);
    }
    if (!isWhole) {
        ShowFailure();
        co_return;
    }
    readComplete_ = true;
    OnReadDataComplete.Raise();
}

void ProductManager::ReadTable(DataFileName table, const QByteArray& text) {
    using enum DataFileName;
    auto& catalog = DataPool::InAppProductInfo::Instance();
    auto& prizes = DataPool::TournamentPrizeInfo::Instance();
    switch (table) {
        case ItemDefine: Replace(catalog.ItemDefines, text); return AddMissingTicketTitles();
        case ProductDefine: return Replace(catalog.ProductDefines, text);
        case PackageDefine: return Replace(catalog.PackageDefines, text);
        case ShopDefine: return Replace(catalog.ShopDefines, text);
        case InAppDefine: return Replace(catalog.InAppDefines, text);
        case BuyActionDefine: return Replace(catalog.BuyActionDefines, text);
        case WheelDefine: return Replace(catalog.WheelDefines, text);
        case EnvDefine: return ReadMailAccount(text);
        case BlindUpDefine: return Replace(catalog.BlindUpDefines, text);
        case MTTPrizeGroup: return Replace(prizes.MTTPrizeGroup, text);
        case MTTPrizeSub: return Replace(prizes.MTTPrizeSub, text);
        case MTTPrizeTicketDyn: return Replace(prizes.MTTPrizeTicketDyn, text);
        case MTTPCTPrizeTicket: return Replace(prizes.MTTPCTPrizeTicket, text);
        case MTTPrizeGuarantee: return Replace(prizes.MTTPrizeGuarantee, text);
        case MissionDefine:
            Replace(catalog.MissionDefines, text);
            for (const auto& [key, mission] : catalog.MissionDefines) Debug::Log(key + ' ' + mission.ToString());
    }
}

// The server's titles win, and they may have come before the item table.
void ProductManager::AddMissingTicketTitles() {
    for (const auto& [key, item] : DataPool::InAppProductInfo::Instance().ItemDefines) {
        if (!item.TicketName.isEmpty() && !TicketTitle.contains(key)) TicketTitle.insert(key, item.TicketName);
    }
}

void ProductManager::OnAuth(const Json& reply) {
    if (!reply.contains("err")) COMMON::TicketTitleList::Instance().Send();
}

void ProductManager::OnTicketTitleList(const Json& reply) {
    if (reply.contains("err")) return;
    for (const Json& entry : Fields(reply.at("data")).List("list")) {
        const Fields fields(entry);
        TicketTitle.insert(fields.Get<QString>("itemId"), fields.Get<QString>("ticket_title"));
    }
}

QString ProductManager::GetTicketName(int32_t itemID, int32_t ticketCount) const {
    return TitleOf(QString::number(itemID), ticketCount);
}

QString ProductManager::GetTicketName(const QString& productUID, int32_t ticketCount) const {
    const auto* product = DataPool::InAppProductInfo::Instance().ProductDefines.Find(productUID);
    return product ? TitleOf(product->ItemID, ticketCount) : QString();
}

QString ProductManager::TitleOf(const QString& itemKey, int32_t ticketCount) const {
    if (!TicketTitle.contains(itemKey)) return {};
    return TicketTitle.value(itemKey) + (ticketCount > 0 ? Format("x{0}", ticketCount) : QString());
}

}  // namespace Corvane
