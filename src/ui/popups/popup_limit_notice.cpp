/*
 * Shows either the end date in words or a running count-down; when that ends, the popup hides
 * itself and sends a GetLoseChipInfo request.
 */
#include "ui/popups/popup_limit_notice.h"

#include "foundation/terms.h"
#include "protocol/messages/account.h"

namespace Corvane {

void PopupLimitNotice::Start() {
    if (isPopupTypeDate) {
        targetDate = CommonUtil::DateInWords(targetTime().toLocalTime().date());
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
