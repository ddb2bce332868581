#include "ui/popups/popup_limit_notice.h"

#include "foundation/terms.h"
#include "protocol/messages/account.h"

namespace Corvane {

void PopupLimitNotice::Start() {
    if (isPopupTypeDate) {
        const QDate date = targetTime().toLocalTime().date();
        targetDate = Format("{0:04}{1} {2:02}{3} {4:02}{5}", date.year(), CommonDefine::YEAR(), date.month(),
                            CommonDefine::MONTH(), date.day(), CommonDefine::DAY());
    } else {
        timer()->OnTimeOver.Add(this, &PopupLimitNotice::OnTimeOver);
        timer()->Set(FromQt(targetTime), true);
    }
}

void PopupLimitNotice::OnTimeOver() {
    Hide();
    ACCOUNT::GetLoseChipInfo::Instance().Send();
}

}  // namespace Corvane
