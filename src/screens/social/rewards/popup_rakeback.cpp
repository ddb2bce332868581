#include "screens/social/rewards/popup_rakeback.h"

#include <QLocale>

#include "data/texts/money_text.h"
#include "data/wallet/reward_history_info.h"

namespace Corvane {

void PopupRakeback::Start() {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QList<QVariantMap> list;
    for (const auto& reward : DataPool::RewardHistoryInfo::Instance().RewardInfoList) {
        list.append({{"amount", CommonUtil::ConvertChipToString(reward.Amount, false, true, true)},
                     {"date", english.toString(ToUtc(reward.RecvDate).date(), "MMM dd, yyyy")}});
    }
    rows.SetRows(list);
}

}  // namespace Corvane
