#include "screens/social/expiry_countdown.h"

#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "foundation/terms.h"

namespace Corvane {

void ExpiryCountdown::Awake() {
    connect(this, &ExpiryCountdown::expiresAtChanged, this, &ExpiryCountdown::Restart);
}

void ExpiryCountdown::Restart() {
    StopAllRoutines();
    if (IsActiveInHierarchy() && expiresAt().isValid()) StartRoutine(CountDown());
}

Routine ExpiryCountdown::CountDown() {
    for (;;) {
        const TimeSpan left = FromQt(expiresAt) - DataPool::ServerInfo::Instance().ServerTimeNow();
        expired = left < TimeSpan::zero();
        if (expired) co_return;
        remain = Format("{0} {1}", CommonUtil::ConvertRemainTimeToString(left), CommonUtil::GetTranslationCommon(162));
        co_await Seconds(1);
    }
}

}  // namespace Corvane
