#include "screens/table/cards/table_card.h"

#include "data/player/my_item_info.h"
#include "engine/format.h"
#include "rules/game_util.h"

namespace Corvane::GameCommon {

QString CardBackName() {
    return Format("Card_Back_{0}", DataPool::MyItemInfo::Instance().CurrentCardItemID());
}

QString CardPicture(const QString& prefix, const QString& code) {
    return GameUtil::IsCardCode(code.toStdString()) ? prefix + code : CardBackName();
}

}  // namespace Corvane::GameCommon
