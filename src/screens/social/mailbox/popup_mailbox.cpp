#include "screens/social/mailbox/popup_mailbox.h"

#include "data/catalog/product_manager.h"
#include "data/inbox/message_info.h"
#include "data/player/my_item_info.h"
#include "data/texts/money_text.h"
#include "flow/replies.h"
#include "flow/social/friend_manager.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/gift.h"
#include "protocol/messages/user.h"

namespace Corvane {
namespace {

using namespace DataPool;
using CommonUtil::GetTranslationCommon;
using CommonUtil::GetTranslationOutGame;
using Gift = GiftInfo::Gift;

constexpr double kLoadMoreDelay = 0.5;

void RequestMessagesAfter(int64_t id) {
    FriendManager::Instance().RecvFriendAskList();
    USER::MsgGetList::Instance().Send(id);
}

QVariantMap MessageRow(const std::shared_ptr<IMsgInfo>& entry) {
    QVariantMap row{{"id", static_cast<qint64>(entry->ID)}, {"isRequest", entry->Type == MsgType::FriendAsk}};
    if (const auto* request = dynamic_cast<const FriendAskMsg*>(entry.get())) {
        row.insert({{"nick", request->Nick},
                    {"userKey", request->UserKey},
                    {"avatar", ToNumber(request->Avatar)},
                    {"expiresAt", ToUtc(request->ExpireDate)}});
    } else if (const auto* message = dynamic_cast<const SystemMsg*>(entry.get())) {
        row.insert({{"title", message->Title},
                    {"unread", !message->Read},
                    {"date", ToLocal(message->RecvDate).toString("yyyy-MM-dd HH:mm")}});
    }
    return row;
}

QString RankRewardText(const Gift& gift) {
    if (gift.Rank.isEmpty()) return {};
    const bool isTournament = gift.SubType == NetCommon::HOLDEM_SUB_TYPE::tournament;
    const bool isWeekly = gift.PeriodType == NetCommon::RANK_PERIOD_TYPE::week;
    return Format("{0} {1}{2} {3}", GetTranslationCommon(isTournament ? "TOURNAMENT" : "RING"), gift.Period,
                  isWeekly ? CommonDefine::WEEK() : CommonDefine::MONTH(), gift.Rank);
}

QString MessageOf(const Gift& gift) {
    using enum NetCommon::USER_GIFT_TYPE;
    switch (gift.GiftType) {
        case system_ingame_kick_cancel: return GetTranslationOutGame(3);
        case system_tmt_cancel: return GetTranslationOutGame(4);
        case user: return GetTranslationOutGame(5);
        case system_rank_reward: return RankRewardText(gift);
        case system_tmt_prize: return CommonUtil::GetTranslation("Mail/TournamentPrize");
        default: return gift.Content;
    }
}

QString PrizeOf(const Gift& gift) {
    const ProductManager& products = ProductManager::Instance();
    if (gift.IsTournamentTicket()) return products.GetTicketName(QString::number(gift.ProductUID), 1);
    if (gift.TicketID > 0) return products.GetTicketName(MyItemInfo::Instance().GetTicketItemID(gift.TicketID), 1);
    return CommonUtil::ConvertChipToString(gift.Amount);
}

QVariantMap GiftRow(const std::shared_ptr<Gift>& gift) {
    Debug::LogFormat("ShowTime: {0}", gift->IsCanGain());
    return {{"id", gift->UGID},
            {"message", MessageOf(*gift)},
            {"prize", PrizeOf(*gift)},
            {"isTicket", gift->IsTournamentTicket() || gift->TicketID > 0},
            {"isGold", gift->IsRecvGold},
            {"expiresAt", ToUtc(gift->ExpiredDate)},
            {"canTake", gift->IsCanGain()},
            {"takeLabel", gift->TicketID > 0 ? GetTranslationCommon("CONFIRM") : GetTranslationOutGame(7)}};
}

}  // namespace

void PopupMailbox::Start() {
    USER::TicketItemList::Instance().Send();
    SelectTab(tab);
}

void PopupMailbox::SelectTab(int index) {
    tab = index;
    if (index == Messages) RequestMessagesAfter(0);
    if (index == Gifts) GIFT::GiftList::Instance().Send();
}

// ---- Messages

void MessageListAdapter::Start() {
    MessageInfo& mailbox = MessageInfo::Instance();
    mailbox.OnUpdateMsgInfoList.Add(this, &MessageListAdapter::OnUpdateMsgInfoList);
    mailbox.OnUpdateSystemMsgState.Add(this, [this] { rows.Redraw(); });
    // Heard after the lobby sequence, so the page is in the list by then.
    USER::MsgGetList::Instance().AddRecvListener(this, &MessageListAdapter::OnMsgGetList);
    OnUpdateMsgInfoList();
}

void MessageListAdapter::OnUpdateMsgInfoList() {
    CommonUtil::HideLoading();
    const MessageInfo& mailbox = MessageInfo::Instance();
    hasRequests = mailbox.FriendAskMsgCount() > 0;
    canLoadMore = !mailbox.MsgInfos.empty();
    countBeforeUpdate_ = rows.Count();
    rows.SetItems(mailbox.MsgInfoList(), &IMsgInfo::GetMsgID, MessageRow);
}

void MessageListAdapter::OnMsgGetList(const Json& reply) {
    if (!std::exchange(getMessageList_, false) || IsRefused(reply)) return;
    Q_EMIT pageLoaded(std::min(rows.Count() - 1, countBeforeUpdate_));
}

void MessageListAdapter::GetMessageList() {
    if (MessageInfo::Instance().MsgInfos.empty()) return;
    const int64_t lastID = MessageInfo::Instance().SystemMsgLastID();
    Debug::LogFormat("MessageListAdapter GetMessageList : {0}", lastID);
    CommonUtil::ShowLoading();
    Invoke("LoadMore", kLoadMoreDelay, [this, lastID] {
        getMessageList_ = true;
        RequestMessagesAfter(lastID);
    });
}

void MessageListAdapter::OnClickMessage(qint64 id) const {
    const MessageInfo& mailbox = MessageInfo::Instance();
    QString text;
    if (!mailbox.TryGetSystemMsgContents(id, text)) return USER::MsgGetText::Instance().Send(id);
    CommonUtil::ShowPopupWith("PopupSystemMessage", {{"labels", QStringList{mailbox.GetSystemMsg(id)->Title, text}}});
}

void MessageListAdapter::OnClickAnswer(uint frid, bool accept) const {
    accept ? FriendManager::Instance().FriendAskAllow(frid) : FriendManager::Instance().FriendAskRefuse(frid);
}

void MessageListAdapter::OnClickAnswerAll(bool accept) const {
    accept ? FRIEND::FriendAskAllowAll::Instance().Send() : FRIEND::FriendAskRefuseAll::Instance().Send();
}

// ---- Gifts

void GiftListAdapter::Start() {
    GiftInfo::Instance().OnUpdateGiftList.Add(this, &GiftListAdapter::ShowGifts);
    ShowGifts(GiftInfo::Instance().GiftList());
}

void GiftListAdapter::ShowGifts(const GiftInfo::Gifts& gifts) {
    gifts_ = gifts;
    rows.SetItems(gifts_, &Gift::UGID, GiftRow);
}

void GiftListAdapter::OnClickTake(uint ugid) {
    const auto gift = std::ranges::find(gifts_, ugid, &Gift::UGID);
    if (gift == gifts_.end()) return;
    const bool isTicketRefund = (*gift)->IsGiftTypeCancel() && (*gift)->TicketID > 0;
    CommonUtil::ShowLoading();
    GiftInfo::Instance().GainGift(ugid);
    if (isTicketRefund) {
        GIFT::DelGift::Instance().Send(ugid);
        gifts_.erase(gift);
        Q_EMIT ticketReturned();
    } else {
        GIFT::GainGift::Instance().Send(ugid);
    }
    ShowGifts(gifts_);
}

}  // namespace Corvane
