/*
 * Handles the replies about the player's account: the safe, missions, free refills, messages,
 * gifts, ad bonuses and the nickname. ListenForAccount ties the messages to handlers, which store
 * the data in DataPool singletons, show a popup or toast, or raise an event for other listeners.
 * Handlers registered through On take the whole reply and hide the loading sign themselves, while
 * those under OnData get its data alone. TotalOf turns lists of product uids into the amounts for
 * reward popups.
 */
#include "data/catalog/in_app_product_info.h"
#include "data/catalog/product_manager.h"
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/lobby/announce_info.h"
#include "data/lobby/banner_info.h"
#include "data/player/mission_info.h"
#include "data/player/my_info.h"
#include "data/player/my_item_info.h"
#include "data/popups.h"
#include "data/texts/money_text.h"
#include "data/wallet/reward_history_info.h"
#include "data/wallet/safe_info.h"
#include "flow/ads_manager.h"
#include "flow/lobby/sequence_lobby.h"
#include "flow/open_popups.h"
#include "flow/replies.h"
#include "flow/social/friend_manager.h"
#include "foundation/convert.h"
#include "protocol/messages/common.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using namespace DataPool;
using CommonDefine::RecvType;
using CommonUtil::ConvertTo;
using CommonUtil::GetTranslationCommon;
using NetCommon::PROPERTY_TYPE;
using NetError::CODE;

constexpr int kMissionRewardTerm = 146;
constexpr int kSafeFailedTerm = 153;
constexpr int kSafeDoneTerm = 154;
constexpr int kChipRefillTerm = 155;
constexpr int kGoldRefillTerm = 156;
constexpr int kGiftFailedTerm = 158;

// One refusal code with the numbers of its two texts, for chips and for gold. The same number
// twice means that one text serves both.
struct SafeRefusal {
    CODE error;
    int chipTerm;
    int goldTerm;
};
// A code without a row here gets kSafeFailedTerm, so a new code needs a row only if it has a text
// of its own.
constexpr SafeRefusal kSafeRefusals[]{{CODE::SAFE_IN_NOT_ENOUGH_IN_BANK, 148, 149},
                                      {CODE::SAFE_CRV_ERROR10, 148, 149},
                                      {CODE::SAFE_OUT_NOT_ENOUGH_IN_SAFE, 150, 151},
                                      {CODE::SAFE_CRV_ERROR3, 150, 151},
                                      {CODE::SAFE_OVER_LIMIT, 152, 152},
                                      {CODE::SAFE_CRV_ERROR2, 152, 152}};

// The catalog is searched by text, hence the conversion. Null when it has no such product, which
// callers must check.
const ProductDefine* ProductOf(const Json& uid) {
    return InAppProductInfo::Instance().ProductDefines.Find(ConvertTo<QString>(uid));
}

/// What the products add up to, or only those of one kind of money. A product that the catalog lacks adds nothing.
int64_t TotalOf(const Json& productUIDs, std::optional<PROPERTY_TYPE> kind = {}) {
    int64_t total = 0;
    for (const Json& uid : productUIDs) {
        const ProductDefine* product = ProductOf(uid);
        // ItemID holds the kind of money as text, so it is compared as a number. Without a kind,
        // products of different kinds go into one sum.
        if (!product || (kind && product->ItemID.toInt() != ToNumber(*kind))) continue;
        // A count beyond what an amount holds is the largest amount.
        const auto count =
            static_cast<int64_t>(std::min<uint64_t>(product->Count, std::numeric_limits<int64_t>::max()));
        total = CommonUtil::AddAmounts(total, count);
    }
    return total;
}

// The mission list is requested before the refusal check, so a refused claim refreshes the
// missions too.
void OnMissionGetBonus(const Json& reply) {
    CommonUtil::HideLoading();
    USER::MissionList::Instance().Send();
    if (IsRefused(reply)) return;

    const Json& data = DataOf(reply);
    if (data.contains("midArr")) {
        const Json& claimed = data.at("midArr");
        MissionInfo::Instance().UpdateMissionRecvInfo(claimed.is_array() ? claimed : Json());
    }
    if (!data.contains("puidArr")) return;
    // Both amounts go into one text, so the kinds are summed apart: products of 500 chips, 300
    // chips and 20 gold give 800 and 20, and a kind that is absent gives 0.
    const auto sum = [&](PROPERTY_TYPE kind) {
        return CommonUtil::ConvertChipToString(TotalOf(data.at("puidArr"), kind));
    };
    CommonUtil::ShowPopupReceive(
        Format(GetTranslationCommon(kMissionRewardTerm), sum(PROPERTY_TYPE::chip), sum(PROPERTY_TYPE::gold)),
        RecvType::ChipGold);
}

void OnGetSafeInfo(const Json& reply) {
    CommonUtil::HideLoading();
    SafeInfo::Instance().UpdateSafeInfo(reply);
}

// Picks the text by code, then by money: SAFE_OUT_NOT_ENOUGH_IN_SAFE gives 150 for chips and 151
// for gold.
int SafeRefusalTerm(CODE error, bool isTypeChip) {
    const auto refusal = std::ranges::find(kSafeRefusals, error, &SafeRefusal::error);
    if (refusal == std::end(kSafeRefusals)) return kSafeFailedTerm;
    return isTypeChip ? refusal->chipTerm : refusal->goldTerm;
}

void OnProcessingReuslt(const Json& reply) {
    CommonUtil::HideLoading();
    const std::optional<bool> isTypeChip = OpenPopups::SafeIsTypeChip();
    // Tests whether there is a value, not whether it is chips: a gold safe holds false and goes
    // on.
    if (!isTypeChip) return;
    ShowCommonPopup(IsRefused(reply) ? SafeRefusalTerm(ErrorOf(reply), *isTypeChip) : kSafeDoneTerm);
    if (!IsRefused(reply)) SafeInfo::Instance().UpdateSafeInfo(reply);
}

void OnRefillFreeMoney(const Json& data) {
    using CommonDefine::Max_Refill_Cnt;
    const Json& given = data.at("give");
    const int term = FieldOf<PROPERTY_TYPE>(given, "pid") == PROPERTY_TYPE::chip ? kChipRefillTerm : kGoldRefillTerm;
    const QString text =
        Format(GetTranslationCommon(term), CommonUtil::GroupedNumber(FieldOf<uint16_t>(given, "amount")));
    // The toast counts down: with a maximum of 5 and a "pay" amount of 2 it would end in (3/5).
    const int left = Max_Refill_Cnt - FieldOf<uint16_t>(data.at("pay"), "amount");
    CommonUtil::ShowToast(Format("{0}({1}/{2})", text, left, Max_Refill_Cnt), true);
}

void OnMsgGetList(const Json& data) {
    if (const Json& list = Optional(data, "list"); list.is_array()) MessageInfo::Instance().SetSystemMsgList(list);
}

void OnMsgGetText(const Json& data) {
    if (const auto message = MessageInfo::Instance().SetSystemMsgContents(data.at("msg"))) {
        CommonUtil::ShowPopupWith("PopupSystemMessage", {{"labels", QStringList{message->Title, message->Contents}}});
    }
}

/// A quick sign-in can overtake the data tables, and the box drops a gift whose product it does not know.
Routine StoreGifts(Json data) {
    // The coroutine owns its copy of the data, because the wait can outlast the reply; a reference
    // parameter could dangle here.
    co_await Until([] { return ProductManager::Instance().ReadComplete(); });
    GiftInfo::Instance().SetGiftList(data);
}

// A ticket is shown by name and ends the method. Other gifts are shown as an amount, where the
// count of a known product takes precedence over recvChip and recvGold.
void ShowGift(const Json& gift) {
    const auto& catalog = InAppProductInfo::Instance();
    const auto uid = FieldOf<uint32_t>(gift, "product_uid");
    // A uid of 0 stands for no product, so the catalog is not searched for it.
    const ProductDefine* product = uid != 0 ? ProductOf(uid) : nullptr;
    const ItemDefine* item = product ? catalog.ItemDefines.Find(product->ItemID) : nullptr;
    if (item && item->IsTicket) {
        return CommonUtil::ShowPopupReceive(catalog.GetItemTicketName(QString::number(uid)), RecvType::Ticket);
    }

    const auto gold = FieldOf<int64_t>(gift, "recvGold");
    // Taking the larger covers a gift with just one of the two fields filled: recvChip 5000 with
    // recvGold 0 shows 5000 chips, recvChip 0 with recvGold 300 shows 300 gold.
    const int64_t amount =
        product ? static_cast<int64_t>(product->Count) : std::max(FieldOf<int64_t>(gift, "recvChip"), gold);
    CommonUtil::ShowPopupReceive(amount, gold > 0 ? RecvType::Gold : RecvType::Chip);
}

void OnGainGift(const Json& reply) {
    CommonUtil::HideLoading();
    if (IsRefused(reply)) {
        CommonUtil::ShowPopupOneButton(
            Format("{0}\n(errorCode: {1})", GetTranslationCommon(kGiftFailedTerm), ErrorOf(reply)));
        return;
    }
    ShowGift(reply.at("data").at("giftInfo"));
    FriendManager::Instance().RequestFriendList();
    GIFT::GiftList::Instance().Send();
}

void OnAdBonusInfo(const Json& data) {
    AdsManager::Instance().MaxWatchLimit = FieldOf<uint16_t>(data, "max_limit");
    MyInfo::Instance().SetGoldAdCount(FieldOf<uint16_t>(data, "gold_ad_cnt"));
}

void OnAdGetBonus(const Json& data) {
    if (const Json& products = Optional(data, "puidArr"); products.is_array()) {
        const bool isChip = FieldOf<NetCommon::AD_BONUS_TYPE>(data, "ad_type") == NetCommon::AD_BONUS_TYPE::ad_chip;
        // The products are added up whatever their kind; ad_type alone decides between chips and
        // gold.
        CommonUtil::ShowPopupReceive(TotalOf(products), isChip ? RecvType::Chip : RecvType::Gold);
    }
    // Stands outside the branch, so the count is stored even when the reply lists no products.
    MyInfo::Instance().SetGoldAdCount(FieldOf<uint16_t>(data, "gold_ad_cnt"));
}

/// A handler that hands the reply's data to a pool.
template <class Pool>
auto StoreIn(void (Pool::*store)(const Json&)) {
    // The pool's type follows from the member pointer, and its instance is looked up when a reply
    // arrives rather than at registration.
    return [store](const Json& data) { (Pool::Instance().*store)(data); };
}

}  // namespace

void SequenceLobby::ListenForAccount() {
    const Replies replies(this);
    replies.OnData<COMMON::BannerList>("OnBannerList",
                                       [](const Json& data) { BannerInfo::Instance().SetBannerList(data.at("list")); });
    replies.OnData<COMMON::AnnounceList>("OnAnnounceList", StoreIn(&AnnounceInfo::SetAnnounceList));
    replies.OnData<COMMON::AnnounceDetail>("OnAnnounceDetail", StoreIn(&AnnounceInfo::SetAnnounceDetail));

    replies.On<SHOP::GetChipSafe, SHOP::GetGoldSafe>("OnGetSafeInfo", OnGetSafeInfo);
    replies.On<SHOP::PushChipSafe, SHOP::TakeChipSafe, SHOP::PushGoldSafe, SHOP::TakeGoldSafe, SHOP::MoveGoldSafe>(
        "OnProcessingReuslt", OnProcessingReuslt);
    replies.OnData<SHOP::RefillFreeMoney>("OnRefillFreeMoney", OnRefillFreeMoney);

    replies.OnData<USER::CreateNick, USER::NickChange>("OnNickChange", &SequenceLobby::OnNickChange);
    replies.OnData<USER::MissionList>("OnMissionList", StoreIn(&MissionInfo::SetMissionInfo));
    replies.On<USER::MissionGetBonus>("OnMissionGetBonus", OnMissionGetBonus);
    replies.OnData<USER::MsgGetList>("OnMsgGetList", OnMsgGetList);
    replies.OnData<USER::MsgGetText>("OnMsgGetText", OnMsgGetText);
    replies.OnData<USER::AdBonusInfo>("OnAdBonusInfo", OnAdBonusInfo);
    replies.OnAwaitedData<USER::AdGetBonus>("OnAdGetBonus", OnAdGetBonus);
    replies.OnAwaitedData<USER::GetUserWeekRakebackHistList>("OnGetUserWeekRakebackHistList",
                                                             StoreIn(&RewardHistoryInfo::Set));

    replies.OnData<GIFT::GiftList>("OnGiftList", [this](const Json& data) { StartRoutine(StoreGifts(data)); });
    replies.On<GIFT::GainGift>("OnGainGift", OnGainGift);
    replies.On<GIFT::DelGift>("OnDelGift", [](const Json&) { CommonUtil::HideLoading(); });

    // The cashier reads these itself.
    const auto passOn = [this](const char* event) {
        // The event name is captured as a bare pointer, so pass a string literal or text that
        // outlives the listener.
        return [this, event](const Json& reply) {
            CommonUtil::HideLoading();
            Callback().RaiseCallback(event, reply);
        };
    };
    replies.On<GIFT::CheckTransferMoney>("OnCheckTransferMoney", passOn("OnCheckTransferMoney"));
    replies.On<GIFT::TransferMoney>("OnTransferMoney", passOn("OnTransferMoney"));
}

void SequenceLobby::OnNickChange(const Json& data) {
    // Must come before the flag is set: on the account's first nickname IsCreateNick is still
    // false and the event carries true, on later changes it carries false.
    Callback().RaiseCallback("OnNickChange", !MyItemInfo::Instance().IsCreateNick);
    MyItemInfo::Instance().IsCreateNick = true;
    MyInfo::Instance().SetNick(FieldOf<QString>(data, "nick"));
}

}  // namespace Corvane
