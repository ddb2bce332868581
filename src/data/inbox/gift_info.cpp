#include "data/inbox/gift_info.h"

#include "data/catalog/in_app_product_info.h"
#include "data/fields.h"

namespace Corvane::DataPool {

namespace {

using NetCommon::USER_GIFT_STATE;
using NetCommon::USER_GIFT_TYPE;
using Gift = GiftInfo::Gift;

void ReadRankReward(Gift& gift) try {
    const Json content = Embedded(gift.Content);
    const Fields fields(content);
    fields.Read("sub_type", gift.SubType);
    fields.Read("periodType", gift.PeriodType);
    gift.Period = CommonUtil::ConvertTo<uint16_t>(fields.Get<QString>("periodKey").right(2));
    fields.Read("rank", gift.Rank);
} catch (const std::exception& failure) {
    Debug::LogErrorFormat("Gift {0} has unreadable content: {1}", gift.UGID, failure.what());
    gift.SubType = NetCommon::HOLDEM_SUB_TYPE::ring;
    gift.PeriodType = NetCommon::RANK_PERIOD_TYPE::week;
    gift.Period = 0;
}

void ReadRefund(Gift& gift) {
    const std::optional<Json> content = ParseJson(gift.Content.toUtf8());
    if (!content) return Debug::LogErrorFormat("Gift {0} has unreadable content: not JSON", gift.UGID);
    Fields(*content).ReadIfPresent("ticket_id", gift.TicketID);
}

const auto* FindProduct(uint32_t uid) {
    return InAppProductInfo::Instance().ProductDefines.Find(QString::number(uid));
}

}  // namespace

Gift::Gift(const Json& entry) {
    const Fields fields(entry);
    fields.Read("ugid", UGID);
    fields.Read("gift_type", GiftType);
    fields.Read("content", Content);
    if (GiftType == USER_GIFT_TYPE::system_rank_reward) ReadRankReward(*this);
    if (IsGiftTypeCancel()) ReadRefund(*this);

    fields.Read("product_uid", ProductUID);
    fields.Read("recvChip", RecvChip);
    fields.Read("recvGold", RecvGold);
    IsRecvGold = RecvGold > 0;
    if (ProductUID == 0) {
        Amount = IsRecvGold ? RecvGold : RecvChip;
    } else if (const auto* product = FindProduct(ProductUID)) {
        Amount = static_cast<int64_t>(product->Count);
    } else {
        // Counting as received keeps it out of the box.
        State = USER_GIFT_STATE::gift_down;
        Debug::LogErrorFormat("InAppProductInfo.Instance.ProductDefines Not Contain Key: {0}", ProductUID);
        return;
    }

    fields.Read("sender_userkey", UserKey);
    fields.Read("sender", Sender);
    fields.Read("avata", Avatar);
    fields.Read("state", State);
    fields.Read("recvDate", RecvDate);
    ExpiredDate = fields.Has("expireDate") ? fields.Get<DateTime>("expireDate")
                                           : fields.Get<DateTime>("recvDate") + std::chrono::weeks(1);
}

bool Gift::IsGiftTypeCancel() const {
    return GiftType == USER_GIFT_TYPE::system_tmt_cancel || GiftType == USER_GIFT_TYPE::system_ingame_kick_cancel;
}

bool Gift::IsTournamentTicket() const {
    const auto* product = FindProduct(ProductUID);
    const auto* item = product ? InAppProductInfo::Instance().ItemDefines.Find(product->ItemID) : nullptr;
    return item && item->IsTicket;
}

QString Gift::ToString() const {
    return Format("UGID:{0}, UserKey:{1}, Sender:{2}, Amoiftunt:{3}, Content:{4} State:{5}", UGID, UserKey, Sender,
                  Amount, Content, State);
}

void GiftInfo::SetGiftList(const Json& data) {
    GiftInfos.Clear();
    for (const Json& entry : Fields(data).List("arr")) {
        const auto gift = std::make_shared<Gift>(entry);
        if (gift->GiftType != USER_GIFT_TYPE::user && gift->IsCanGain()) GiftInfos.Add(gift->UGID, gift);
    }
    OnUpdateGiftList.Raise(GiftList());
}

void GiftInfo::GainGift(uint32_t ugid) {
    if (const auto gift = GiftInfos.ValueOr(ugid)) gift->State = USER_GIFT_STATE::gift_down;
}

GiftInfo::Gifts GiftInfo::GiftList() const {
    Gifts gifts = GiftInfos.ToList();
    std::ranges::stable_sort(gifts, {}, &Gift::ExpiredDate);
    return gifts;
}

}  // namespace Corvane::DataPool
