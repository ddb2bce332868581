#include "screens/table/cards/table_card.h"

#include "data/player/my_item_info.h"
#include "engine/format.h"

namespace Corvane::GameCommon {

QString CardBackName() {
    return Format("Card_Back_{0}", DataPool::MyItemInfo::Instance().CurrentCardItemID());
}

}  // namespace Corvane::GameCommon
