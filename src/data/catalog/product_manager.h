#pragma once

#include <QHash>

#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane {

/// Fetches the game data tables into their pools, once per run, and keeps the titles of the tickets. It asks the server
/// for its own titles after every authentication.
class ProductManager : public VantorSingleton<ProductManager> {
public:
    /// The tables, named as they are published.
    CORVANE_NESTED_ENUM(DataFileName, int32_t, ItemDefine, ProductDefine, PackageDefine, ShopDefine, InAppDefine,
                        BuyActionDefine, WheelDefine, EnvDefine, MissionDefine, BlindUpDefine, MTTPrizeGroup,
                        MTTPrizeSub, MTTPrizeTicketDyn, MTTPCTPrizeTicket, MTTPrizeGuarantee);

    /// Returns at once. If a table cannot be had, the player is told, and the popup's button quits.
    void ReadDataFile();
    bool ReadComplete() const { return readComplete_; }
    /// Replaces one table. Throws for a faulty text, and the former table stays.
    void ReadTable(DataFileName table, const QByteArray& text);

    /// The title, with "x3" after it for a count above 0; empty when there is none.
    QString GetTicketName(int32_t itemID, int32_t ticketCount) const;
    QString GetTicketName(const QString& productUID, int32_t ticketCount) const;

    /// By the decimal text of the item id.
    QHash<QString, QString> TicketTitle;

    Event<> OnReadDataComplete;

private:
    void OnCreateInstance() override;
    void OnAuth(const Json& reply);
    void OnTicketTitleList(const Json& reply);

    Routine LoadAssets();
    void AddMissingTicketTitles();
    QString TitleOf(const QString& itemKey, int32_t ticketCount) const;

    Actor loader_;
    bool readComplete_ = false;
};

}  // namespace Corvane
