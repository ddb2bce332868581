/*
 * Empties the player's pools one after another at logout. Each is a singleton that outlives the
 * session, so a pool added later that holds player data needs its own line here, or the next
 * account would see it.
 */
#include "data/player/clear_player_pools.h"

#include "data/channels/channel_info.h"
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/player/mission_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/wallet/coupon_info.h"
#include "data/wallet/reward_history_info.h"
#include "data/wallet/safe_info.h"

namespace Corvane::DataPool {

void ClearPlayerPools() {
    MyInfo::Instance().Clear();
    MyItemInfo::Instance().Clear();
    MissionInfo::Instance().Clear();
    GiftInfo::Instance().Clear();
    MessageInfo::Instance().Clear();
    SafeInfo::Instance().Clear();
    RewardHistoryInfo::Instance().Clear();
    CouponInfo::Instance().Clear();
    ChannelInfo::Instance().Clear();
}

}  // namespace Corvane::DataPool
