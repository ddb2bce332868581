/*
 * Plays chat at the seats. Each CHAT message is dropped if its sender is blacklisted, then its
 * users are resolved to seats. A spoken message ends at the sender's Player, while a thrown one
 * becomes a pooled ChatAction that starts at the sender and is given the target's Player.
 */
#include "screens/baccarat/seats/chat_action_manager.h"

#include "data/fields.h"
#include "engine/transform.h"
#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"
#include "screens/baccarat/seats/baccarat_player.h"
#include "screens/table/chat/chat_action.h"
#include "screens/table/chat/chat_black_list.h"
#include "screens/table/object_pool.h"

namespace Corvane::Baccarat {

void ChatActionManager::Start() {
    Hub().AddCallback("CHAT", this, &ChatActionManager::OnUserChat);
}

void ChatActionManager::OnUserChat(const Json& pack) {
    const Fields fields(pack);
    if (DataPool::ChatBlackList::Instance().IsBlackListed(fields.GetOr<QString>("sender_userkey"))) return;
    const bool isThrown = fields.Get<NetCommon::CHAT_TYPE>("chatType") == NetCommon::CHAT_TYPE::action;
    const SeatNum sender = Model().GetSeatNum(fields.Get<QString>("sender"));
    // A spoken message takes its sender as target, so the one seat check below serves both kinds.
    const SeatNum target = isThrown ? Model().GetSeatNum(fields.Get<QString>("toUser")) : sender;
    // Must precede the sound and Player::At, since someone without a seat has no place to show
    // chat.
    if (sender == SeatNum::NOTSEATED || target == SeatNum::NOTSEATED) return;

    const Json content = Embedded(fields.Raw("content"));
    CommonUtil::PlaySound(CommonDefine::Sound::Chat);
    if (!isThrown) return Player::At(sender)->Say(Fields(content).Get<GameDefine::ChatID>("id"));

    auto* item = ObjectPool::Instance()->Get<ChatAction>(PoolType::ChatAction, this);
    Transform::SetWorldPosition(item, Transform::WorldPosition(Player::At(sender)));
    const SeatNum me = Model().MySeatNum();
    item->Set(Fields(content).Get<int32_t>("id"), sender == me, target == me, Player::At(target));
}

}  // namespace Corvane::Baccarat
