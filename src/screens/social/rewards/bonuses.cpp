#include "screens/social/rewards/bonuses.h"

#include "data/player/my_info.h"
#include "data/popups.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"
#include "flow/replies.h"
#include "foundation/sounds.h"
#include "foundation/terms.h"
#include "protocol/messages/lobby.h"

namespace Corvane {
namespace {

using CommonDefine::Day;

constexpr uint32_t kSeasonDays = 7;
constexpr double kHighlightDelay = 1.8;
constexpr std::chrono::milliseconds kShortestTickGap(30);

QString RemainText(TimeSpan left) {
    const QString clock = CommonUtil::HoursMinutesSeconds(left % Day);
    const QString suffix = CommonUtil::GetTranslationCommon(162);
    if (left < Day) return Format("{0} {1}", clock, suffix);
    return Format("{1}{2} {0} {3}", clock, left / Day, CommonDefine::DAY(), suffix);
}

}  // namespace

void PopupWeeklyBonus::Start() {
    LOBBY::WeekBonusGetInfo::Instance().AddRecvListener(this, &PopupWeeklyBonus::OnWeekBonusGetInfo);
    LOBBY::WeekBonusGain::Instance().AddRecvListener(this, &PopupWeeklyBonus::OnWeekBonusGain);
    LOBBY::WeekBonusGetInfo::Instance().Send();
}

void PopupWeeklyBonus::OnWeekBonusGetInfo(const Json& reply) {
    if (IsRefused(reply)) return;
    const Json& info = reply.at("data").at("info");
    takenDays = static_cast<int>(std::min(FieldOf<uint32_t>(info, "recvSeq"), kSeasonDays));
    targetSeq_ = takenDays() + 1;
    available = !FieldOf<bool>(info, "is_today_recv");
    StopAllRoutines();
    StartRoutine(CountDown(FieldOf<DateTime>(info, "seasonTime") + kSeasonDays * Day));
    Invoke("Highlight", kHighlightDelay, [this] { selectedDay = static_cast<int>(targetSeq_); });
}

Routine PopupWeeklyBonus::CountDown(DateTime seasonEnd) {
    const auto left = [seasonEnd] { return seasonEnd - DataPool::ServerInfo::Instance().ServerTimeNow(); };
    while (left() >= TimeSpan::zero()) {
        remain = RemainText(left());
        co_await Seconds(1);
    }
}

void PopupWeeklyBonus::OnClickTake() const {
    LOBBY::WeekBonusGain::Instance().Send(targetSeq_);
}

void PopupWeeklyBonus::OnWeekBonusGain(const Json& reply) const {
    const Json& products = Optional(DataOf(reply), "product");
    if (IsRefused(reply) || !products.is_array() || products.size() != 1) return;
    CommonUtil::ShowPopupReceive(CommonUtil::ConvertTo<QString>(products.front()));
    DataPool::MyInfo::Instance().IsReceiveBonus = true;
}

void WheelArrow::OnContact() {
    if (Clock::Now() - enterTime_ <= kShortestTickGap) return;
    enterTime_ = Clock::Now();
    CommonUtil::PlaySound(CommonDefine::Sound::Wheel);
    Q_EMIT ticked();
}

}  // namespace Corvane
