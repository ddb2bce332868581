#include "screens/social/friends/popup_friend.h"

#include "flow/social/friend_manager.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/messages/friend.h"

namespace Corvane {
namespace {

using CommonUtil::GetTranslationCommon;
using CommonUtil::GetTranslationOutGame;
using NetCommon::HOLDEM_SUB_TYPE;

void Ask(const QString& question, Action onYes) {
    CommonUtil::ShowPopupTwoButton(question, GetTranslationCommon("CANCEL"), GetTranslationCommon("CONFIRM"), {},
                                   std::move(onYes));
}

QVariantMap RowOf(const FriendInfo& info) {
    return {{"id", info.FID},
            {"nick", info.Nick},
            {"userKey", info.UserKey},
            {"avatar", ToNumber(info.Avatar)},
            {"expiresAt", ToUtc(info.ExpiredDate)},
            {"canAdd", info.IsPublicProfile && FriendManager::Instance().IsAddable(info.UserKey)}};
}

}  // namespace

void PopupFriend::Start() {
    const auto subType = static_cast<HOLDEM_SUB_TYPE>(selectSubType());
    Debug::LogFormat("PopupFriend Start {0}", subType);
    if (subType >= HOLDEM_SUB_TYPE::friend_) tab = Match;
}

void FriendListAdapter::Start() {
    FriendManager& friends = FriendManager::Instance();
    if (isRequestList) {
        friends.onUpdateFriendAskList.Add(this, &FriendListAdapter::OnFriendListUpdated);
        friends.RecvFriendAskList();
    } else {
        friends.onUpdateFriendList.Add(this, &FriendListAdapter::OnFriendListUpdated);
        friends.onSearchFriend.Add(this, &FriendListAdapter::OnSearchFriend);
        OnFriendListUpdated(friends.GetFriendList());
    }
}

void FriendListAdapter::OnFriendListUpdated(const FriendInfoList& list) {
    Debug::LogFormat("OnFriendListUpdated {0}", list.size());
    ShowRows(friendTab ? list : FriendInfoList());
}

void FriendListAdapter::OnSearchFriend(const FriendInfoList& found) {
    // A late answer must not put a stranger among the friends.
    if (friendTab) return;
    ShowRows(found);
    if (found.empty()) SayNobodyFound();
}

void FriendListAdapter::ShowRows(const FriendInfoList& list) {
    rows.SetItems(list, &FriendInfo::UserKey, RowOf);
}

void FriendListAdapter::SayNobodyFound() {
    CommonUtil::ShowPopupOneButton(GetTranslationOutGame(2), WhileAlive([this] { inputtedName = QString(); }));
}

void FriendListAdapter::OnClickFriendTab() {
    friendTab = true;
    inputtedName = QString();
    OnFriendListUpdated(FriendManager::Instance().GetFriendList());
}

void FriendListAdapter::OnClickAskTab() {
    friendTab = false;
    inputtedName = QString();
    rows.Clear();
}

void FriendListAdapter::OnSearchClicked() {
    if (inputtedName().isEmpty()) return;
    if (!friendTab) return FriendManager::Instance().SearchUser(inputtedName);
    const FriendInfoList found = FriendManager::Instance().SearchFrinds(inputtedName);
    found.empty() ? SayNobodyFound() : ShowRows(found);
}

void FriendListAdapter::OnClickDelete(uint fid) const {
    Ask(GetTranslationOutGame(1), [fid] { FriendManager::Instance().FriendDel(fid); });
}

void FriendListAdapter::OnClickAdd(const QString& userKey) {
    Ask(GetTranslationCommon(78), WhileAlive([this, userKey] {
            inputtedName = QString();
            FRIEND::AddFriendAsk::Instance().Send(userKey);
        }));
}

void FriendListAdapter::OnClickAccept(uint frid) const {
    FriendManager::Instance().FriendAskAllow(frid);
}

void FriendListAdapter::OnClickRefuse(uint frid) const {
    FriendManager::Instance().FriendAskRefuse(frid);
}

}  // namespace Corvane
