/*
 * Names a chip's picture and splits an amount into denominations, taking as many of the largest as
 * it can first.
 */
#include "screens/table/chips/chip_util.h"

#include "engine/format.h"

namespace Corvane::ChipUtil {

QString GetChipSprite(GameDefine::Chips type, bool gold) {
    const QString value = EnumName(type).section('_', 1);
    return gold ? "In_Gold_" + value : "in_chips_" + value.toLower();
}

ChipInfo CreateChipInfo(int64_t amount, bool stackLimit, int limitChipCount) {
    static const auto denominations = EnumValues<GameDefine::Chips>();
    ChipInfo info;
    for (const GameDefine::Chips type : denominations | std::views::reverse) {
        int64_t count = amount / ToNumber(type);
        // What the limit holds back passes to the smaller chips. With chips of 100 and 10 and a
        // limit of 3, 450 gives three of each, and 120 is left out.
        if (limitChipCount > 0) count = std::min<int64_t>(count, limitChipCount);
        if (count < 1) continue;
        info.emplace_back(type, count);
        amount -= count * ToNumber(type);
        if (stackLimit && std::ssize(info) >= GameDefine::MAX_CHIPSTACK) break;
    }
    return info;
}

}  // namespace Corvane::ChipUtil
