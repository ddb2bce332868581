#pragma once

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane::DataPool {

/// The gifts that wait in the player's box: prizes, refunds and rewards. Gifts from other players are not held.
class GiftInfo : public VantorSingleton<GiftInfo> {
public:
    struct Gift {
        explicit Gift(const Json& entry);

        /// The refund of a cancelled tournament, or of a kick from one.
        bool IsGiftTypeCancel() const;
        bool IsTournamentTicket() const;
        bool IsCanGain() const { return State != NetCommon::USER_GIFT_STATE::gift_down; }
        QString ToString() const;

        uint32_t UGID = 0;
        NetCommon::USER_GIFT_TYPE GiftType{};
        QString Content;
        /// 0 for plain money.
        uint32_t ProductUID = 0;
        int64_t RecvChip = 0;
        int64_t RecvGold = 0;
        /// The ticket that a refund gives back, or 0.
        int32_t TicketID = 0;
        int64_t Amount = 0;
        QString UserKey;
        QString Sender;
        bool IsRecvGold = false;
        CommonDefine::AvatarID Avatar{};
        NetCommon::USER_GIFT_STATE State{};
        QString RecvDate;
        DateTime ExpiredDate = kMinDateTime;

        // Of a rank reward.
        NetCommon::HOLDEM_SUB_TYPE SubType{};
        NetCommon::RANK_PERIOD_TYPE PeriodType{};
        /// The number of the week or month.
        uint16_t Period = 0;
        QString Rank;
    };
    using Gifts = std::vector<std::shared_ptr<Gift>>;

    /// For a logout; raises nothing.
    void Clear() { GiftInfos.Clear(); }
    void SetGiftList(const Json& data);
    /// Marks the gift as received; it stays until the next list.
    void GainGift(uint32_t ugid);

    int32_t GiftCount() const { return static_cast<int32_t>(GiftInfos.size()); }
    /// The first to expire first.
    Gifts GiftList() const;

    OrderedMap<uint32_t, std::shared_ptr<Gift>> GiftInfos;

    Event<Gifts> OnUpdateGiftList;
};

}  // namespace Corvane::DataPool
