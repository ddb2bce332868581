#pragma once

#include "data/catalog/catalog_records.h"
#include "data/catalog/data_table.h"
#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The catalog: items, products, missions, blind levels. It is empty until ProductManager has read the tables, and a
/// lookup of something missing gives zero or the empty text.
class InAppProductInfo : public VantorSingleton<InAppProductInfo> {
public:
    /// In the order of their levels.
    std::vector<BlindUpDefine> GetBlindUpDefineList(const QString& blindUpGroup) const;
    int32_t GetBlindUpDefineCount(const QString& blindUpGroup) const;
    uint64_t GetFirstBB(const QString& blindUpGroup) const;
    uint16_t GetLastHandSeq(const QString& blindUpGroup) const;
    /// Levels count from 1; past the end, the last one holds.
    int64_t GetBlindBB(const QString& blindUpGroup, uint16_t blindLv) const;

    // Of the item behind a product.
    int64_t GetItemWorth(const QString& prizeProductUID) const;
    QString GetItemTicketName(const QString& prizeProductUID) const;

    DataTable<ItemDefine> ItemDefines;
    DataTable<ProductDefine> ProductDefines;
    DataTable<PackageDefine> PackageDefines;
    DataTable<ShopDefine> ShopDefines;
    DataTable<InAppDefine> InAppDefines;
    DataTable<BuyActionDefine> BuyActionDefines;
    DataTable<WheelDefine> WheelDefines;
    DataTable<MissionDefine> MissionDefines;
    DataTable<BlindUpDefine> BlindUpDefines;

private:
    const ItemDefine* ItemOf(const QString& productUID) const;
};

}  // namespace Corvane::DataPool
