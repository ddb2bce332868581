#include "data/catalog/in_app_product_info.h"

namespace Corvane::DataPool {

std::vector<BlindUpDefine> InAppProductInfo::GetBlindUpDefineList(const QString& blindUpGroup) const {
    std::vector<BlindUpDefine> levels;
    for (const BlindUpDefine& level : BlindUpDefines.Values()) {
        if (QString::number(level.BlindUpGroup) == blindUpGroup) levels.push_back(level);
    }
    std::ranges::stable_sort(levels, {}, &BlindUpDefine::HandSeq);
    return levels;
}

int32_t InAppProductInfo::GetBlindUpDefineCount(const QString& blindUpGroup) const {
    return static_cast<int32_t>(GetBlindUpDefineList(blindUpGroup).size());
}

uint64_t InAppProductInfo::GetFirstBB(const QString& blindUpGroup) const {
    const auto levels = GetBlindUpDefineList(blindUpGroup);
    const auto first = std::ranges::find(levels, 1, &BlindUpDefine::HandSeq);
    return first == levels.end() ? 0 : first->BB;
}

uint16_t InAppProductInfo::GetLastHandSeq(const QString& blindUpGroup) const {
    const auto levels = GetBlindUpDefineList(blindUpGroup);
    return levels.empty() ? 0 : levels.back().HandSeq;
}

int64_t InAppProductInfo::GetBlindBB(const QString& blindUpGroup, uint16_t blindLv) const {
    const auto levels = GetBlindUpDefineList(blindUpGroup);
    if (levels.empty()) return 0;
    return static_cast<int64_t>(levels[std::clamp<size_t>(blindLv, 1, levels.size()) - 1].BB);
}

int64_t InAppProductInfo::GetItemWorth(const QString& prizeProductUID) const {
    const ItemDefine* item = ItemOf(prizeProductUID);
    return item ? item->Worth : 0;
}

QString InAppProductInfo::GetItemTicketName(const QString& prizeProductUID) const {
    const ItemDefine* item = ItemOf(prizeProductUID);
    return item ? item->TicketName : QString();
}

const ItemDefine* InAppProductInfo::ItemOf(const QString& productUID) const {
    const ProductDefine* product = ProductDefines.Find(productUID);
    return product ? ItemDefines.Find(product->ItemID) : nullptr;
}

}  // namespace Corvane::DataPool
