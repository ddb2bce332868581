#include "screens/table/chat/chat_action.h"

#include "engine/format.h"
#include "engine/transform.h"
#include "protocol/net_common.h"
#include "rules/game_define.h"
#include "screens/table/object_pool.h"

namespace Corvane {
namespace {

constexpr double kFlightTime = 1;
constexpr double kBurstTime = 1.2;

/// Empty for an id that is no item.
QString SplashOf(int32_t id) {
    // In the order of the ids.
    static const QStringList splashes{"💩", "💥", "🌹", "🔥", "🎉", "🍻", "💋", "🦈", "💦", "🥚"};
    return splashes.value(qsizetype(id) - ToNumber(NetCommon::PROPERTY_TYPE::free_action_dung));
}

double ScaleAt(bool ownSeat) {
    return ownSeat ? GameDefine::CHAT_MYPLAYER_SCALE : GameDefine::CHAT_PLAYER_SCALE;
}

}  // namespace

void ChatAction::Set(int32_t id, bool senderIsMe, bool receiverIsMe, QQuickItem* target, Action onComplete) {
    onComplete_ = std::move(onComplete);
    if (SplashOf(id).isEmpty()) return OnAnimationEnd();

    icon = Format("action_{0}", id);
    setScale(ScaleAt(senderIsMe));
    const Tween swell = Animate()
                            .Sequence()
                            .Append(Animate(this).Scale(GameDefine::CHAT_BIG, kFlightTime / 2))
                            .Append(Animate(this).Scale(ScaleAt(receiverIsMe), kFlightTime / 2));
    playing_ = Animate()
                   .Sequence()
                   .Append(Animate(this).Move(Transform::WorldPosition(target), kFlightTime))
                   .Join(swell)
                   .AppendCallback([this, id] {
                       icon = {};
                       splash = SplashOf(id);
                   })
                   .Append(Animate(this).Number("burst", 1, kBurstTime).SetEase(Ease::Linear))
                   .OnComplete([this] { OnAnimationEnd(); });
}

void ChatAction::OnAnimationEnd() {
    if (const Action onComplete = std::exchange(onComplete_, {})) onComplete();
    KillTweens();
}

void ChatAction::KillTweens() {
    onComplete_ = {};
    playing_.Kill();
    icon = splash = QString();
    burst = 0;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Return(PoolType::ChatAction, this);
}

}  // namespace Corvane
