/*
 * Holds the friends and the received requests in one map and keeps it in step with the server's
 * replies. Awake ties the replies to their handlers, and OnAuth asks for both lists. The two list
 * handlers write to the map and then raise an event; the handlers of changes announce the outcome
 * and, if it went well, ask the server for fresh lists. The getters filter and sort copies, so the
 * map's own order is untouched.
 */
#include "flow/social/friend_manager.h"

#include <QCollator>
#include <QSet>

#include "data/inbox/message_info.h"
#include "data/player/my_info.h"
#include "flow/replies.h"
#include "flow/session/membership_manager.h"
#include "protocol/messages/friend.h"

namespace Corvane {
namespace {

/// What the player is told of a request, as common terms.
struct Outcome {
    /// Starts the warning of a refusal.
    const char* logName;
    int doneTerm;
    int refusedTerm;
    bool isImportant = false;
    std::span<const ErrorTerm> refusals;
};

// The span in kGiftSent only points at this array, so it needs static storage. These two codes
// have terms of their own; 24 is the general one for a refused gift.
constexpr ErrorTerm kGiftRefusals[]{{NetError::CODE::FRIEND_REMOVED_IN_OPPOSITE, 23},
                                    {NetError::CODE::FRIEND_GIFT_LIMIT, 22}};
constexpr Outcome kAsked{"OnAddFriendAsk Error", 19, 18};
constexpr Outcome kDeleted{"OnFriendDel Error", 21, 20, true};
constexpr Outcome kGiftSent{"OnSendToFriend Error", 25, 24, false, kGiftRefusals};
constexpr Outcome kAllowed{"OnFriendAskAllow", 27, 26};
constexpr Outcome kRefused{"OnFriendAskRefuse", 297, 28, true};

/// Tells the player how it went, and says whether it went well.
bool Announce(const Json& reply, const Outcome& outcome) {
    if (IsRefused(reply)) {
        Debug::LogWarningFormat("{0} {1}", outcome.logName, ErrorOf(reply));
        ShowCommonPopup(TermFor(reply, outcome.refusals, outcome.refusedTerm));
        return false;
    }
    CommonUtil::ShowToast(CommonUtil::GetTranslationCommon(outcome.doneTerm), outcome.isImportant);
    return true;
}

FriendInfoList Filtered(const auto& infos, auto predicate) {
    FriendInfoList list;
    std::ranges::copy_if(infos, std::back_inserter(list), predicate);
    return list;
}

DataPool::FriendAskMsg ToMessage(const FriendInfo& request) {
    DataPool::FriendAskMsg message;
    message.ID = request.FID;
    message.RecvDate = CommonUtil::ConvertTo<DateTime>(request.ReqDate);
    message.ExpireDate = request.ExpiredDate;
    message.UserKey = request.UserKey;
    message.Nick = request.Nick;
    message.Avatar = request.Avatar;
    return message;
}

}  // namespace

void FriendManager::Awake() {
    MembershipManager::Instance().Callback().AddCallback("OnAuth", this, &FriendManager::OnAuth);

    const Replies replies(this);
    replies.On<FRIEND::SearchUser>("OnSearchUser", &FriendManager::OnSearchUser);
    replies.On<FRIEND::FriendList>("OnFriendList", &FriendManager::OnFriendList);
    replies.On<FRIEND::RecvFriendAskList>("OnRecvFriendAskList", &FriendManager::OnRecvFriendAskList);
    replies.On<FRIEND::AddFriendAsk>("OnAddFriendAsk", &FriendManager::OnAddFriendAsk);
    replies.On<FRIEND::FriendDel>("OnFriendDel", &FriendManager::OnFriendDel);
    replies.On<FRIEND::SendToFriend>("OnSendToFriend", &FriendManager::OnSendToFriend);
    // One handler serves the single and the all-at-once reply, as both call for the same refresh.
    replies.On<FRIEND::FriendAskAllow, FRIEND::FriendAskAllowAll>("OnFriendAskAllow", &FriendManager::OnFriendAskAllow);
    replies.On<FRIEND::FriendAskRefuse, FRIEND::FriendAskRefuseAll>("OnFriendAskRefuse",
                                                                    &FriendManager::OnFriendAskRefuse);
}

void FriendManager::OnAuth() {
    RequestFriendList();
    RecvFriendAskList();
}

void FriendManager::RequestFriendList() {
    FRIEND::FriendList::Instance().Send();
}

void FriendManager::RecvFriendAskList() {
    FRIEND::RecvFriendAskList::Instance().Send();
}

void FriendManager::RemoveAndRecvFriendAskList() {
    AllFriendInfos.RemoveIf(std::mem_fn(&FriendInfo::IsPendingRequest));
    RecvFriendAskList();
}

void FriendManager::SearchUser(const QString& nick) {
    FRIEND::SearchUser::Instance().Send(nick);
}

void FriendManager::FriendDel(uint32_t fid) {
    FRIEND::FriendDel::Instance().Send(fid);
}

void FriendManager::FriendAskAllow(uint32_t frid) {
    FRIEND::FriendAskAllow::Instance().Send(frid);
}

void FriendManager::FriendAskRefuse(uint32_t frid) {
    FRIEND::FriendAskRefuse::Instance().Send(frid);
}

FriendInfoList FriendManager::GetFriendList() const {
    FriendInfoList friends = Filtered(AllFriendInfos.Values(), &FriendInfo::IsFriend);
    // The "C" locale has no alphabet, and would put every capital first.
    const QCollator alphabet(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    // Stable, so equal nicknames keep the map's order. The comparator is taken by value, and
    // std::cref spares copying the collator.
    std::ranges::stable_sort(friends, std::cref(alphabet), &FriendInfo::Nick);
    return friends;
}

FriendInfoList FriendManager::GetFriendAskList() const {
    FriendInfoList requests = Filtered(AllFriendInfos.Values(), &FriendInfo::IsPendingRequest);
    // The expiry is the request date plus a fixed span, so the latest expiry is the newest
    // request.
    std::ranges::stable_sort(requests, std::greater(), &FriendInfo::ExpiredDate);
    return requests;
}

// Counts expired requests too. Sequence compares the result with the server's askCnt.
int32_t FriendManager::FriendAskListCount() const {
    return static_cast<int32_t>(std::ranges::count_if(AllFriendInfos.Values(), &FriendInfo::IsPendingRequest));
}

// Empty for an unknown user and for one whose entry is not a friend's, such as a pending request.
// The result is a copy, untouched by later replies.
std::optional<FriendInfo> FriendManager::GetFrinedInfo(const QString& userKey) const {
    const FriendInfo* info = AllFriendInfos.Find(userKey);
    return info && info->IsFriend() ? std::optional(*info) : std::nullopt;
}

// An empty text matches everybody. The nickname order of GetFriendList is kept.
FriendInfoList FriendManager::SearchFrinds(const QString& searchText) const {
    return Filtered(GetFriendList(),
                    [&](const FriendInfo& info) { return info.Nick.contains(searchText, Qt::CaseInsensitive); });
}

// An entry of any kind rules the user out, so somebody whose own request is pending cannot be
// added either.
bool FriendManager::IsAddable(const QString& userKey) const {
    return !AllFriendInfos.Contains(userKey) && userKey != DataPool::MyInfo::Instance().UserKey;
}

bool FriendManager::IsAllSendNRecvChip(const QStringList& userKeys) const {
    // An empty selection is false without a scan; otherwise one suitable user is enough.
    return !userKeys.isEmpty() && std::ranges::any_of(AllFriendInfos.Values(), [&](const FriendInfo& info) {
        const bool isNamed = userKeys.contains(info.UserKey);
        Debug::LogFormat("IsAllSendNRecvChip {0} {1} {2} {3} {4} {5}", info.UserKey, info.InfoType, info.State,
                         info.Recved, info.DayCnt, isNamed);
        // The same exception as in IsFriend: a refused state does not count against an entry whose
        // Recved is ask_recver.
        const bool hasRefusedMe =
            info.State == NetCommon::FRIEND_STATE::refused && info.Recved != NetCommon::FRIEND_RECVED::ask_recver;
        return isNamed && info.InfoType == FriendInfo::Type::FriendList && !hasRefusedMe && info.DayCnt == 0;
    });
}

void FriendManager::UpdateDayCnt(const QString& userKey) {
    // Only 0 becomes 1; without the test, a count of 3 would fall back to 1.
    if (FriendInfo* info = AllFriendInfos.Find(userKey); info && info->DayCnt == 0) info->UpdateDayCnt();
}

void FriendManager::OnSearchUser(const Json& reply) {
    if (IsRefused(reply)) return onSearchFriend.Raise({});
    // The result is handed on and not stored, so a search does not affect IsAddable.
    onSearchFriend.Raise({FriendInfo::FriendInfoBySearchUser(reply.at("data").at("user"))});
}

// A refusal raises an empty list but leaves the stored friends alone.
void FriendManager::OnFriendList(const Json& reply) {
    if (IsRefused(reply)) return onUpdateFriendList.Raise({});
    // A friend who is listed again keeps their place; only those who are gone leave.
    QSet<QString> listed;
    for (const Json& entry : reply.at("data").at("arr")) {
        const FriendInfo info = FriendInfo::FriendInfoByFriendList(entry);
        Store(info);
        listed.insert(info.UserKey);
    }
    // With A and B stored as friends and B and C listed, only A goes. Pending requests are of
    // another type and stay.
    AllFriendInfos.RemoveIf([&](const FriendInfo& info) {
        return info.InfoType == FriendInfo::Type::FriendList && !listed.contains(info.UserKey);
    });
    onUpdateFriendList.Raise(GetFriendList());
}

void FriendManager::OnRecvFriendAskList(const Json& reply) {
    if (IsRefused(reply)) return onUpdateFriendAskList.Raise({});
    for (const Json& entry : reply.at("data").at("arr")) Store(FriendInfo::FriendInfoByRecvFriendAskList(entry));

    const FriendInfoList requests = GetFriendAskList();
    std::vector<DataPool::FriendAskMsg> messages;
    std::ranges::transform(requests, std::back_inserter(messages), ToMessage);
    // The inbox gets every pending request held, not just those of this reply, and gets them
    // before the event, so that listeners find it up to date.
    DataPool::MessageInfo::Instance().SetFriendAskMsgList(messages);
    onUpdateFriendAskList.Raise(requests);
}

void FriendManager::Store(const FriendInfo& info) {
    // Records without a user key would all share one entry.
    if (!info.UserKey.isEmpty()) AllFriendInfos.Set(info.UserKey, info);
}

void FriendManager::OnAddFriendAsk(const Json& reply) {
    if (Announce(reply, kAsked)) RequestFriendList();
}

void FriendManager::OnFriendDel(const Json& reply) {
    if (!Announce(reply, kDeleted)) return;
    // The reply does not say who has gone; the new list brings the others back.
    AllFriendInfos.RemoveIf(std::mem_fn(&FriendInfo::IsFriend));
    RequestFriendList();
}

void FriendManager::OnSendToFriend(const Json& reply) {
    if (Announce(reply, kGiftSent)) RequestFriendList();
}

// Asks for both lists: the request has to leave the one, and the new friend has to appear in the
// other.
void FriendManager::OnFriendAskAllow(const Json& reply) {
    if (!Announce(reply, kAllowed)) return;
    RemoveAndRecvFriendAskList();
    RequestFriendList();
}

void FriendManager::OnFriendAskRefuse(const Json& reply) {
    // Refusing adds no friend, so the friend list is not asked for.
    if (Announce(reply, kRefused)) RemoveAndRecvFriendAskList();
}

}  // namespace Corvane
