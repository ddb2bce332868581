#pragma once

#include <QStringList>

#include "engine/event.h"
#include "flow/social/friend_info.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

/// The player's friends and the requests that they have received, and the search for users. It answers every reply of
/// the friend service, also those to requests that a screen has sent itself.
class FriendManager : public VantorSingletonMono<FriendManager> {
public:
    /// For a logout; raises nothing.
    void Clear() { AllFriendInfos.Clear(); }

    void RequestFriendList();
    void RecvFriendAskList();
    /// Drops the pending requests first, since the reply only adds.
    void RemoveAndRecvFriendAskList();
    void SearchUser(const QString& nick);
    void FriendDel(uint32_t fid);
    void FriendAskAllow(uint32_t frid);
    void FriendAskRefuse(uint32_t frid);

    /// By nickname.
    FriendInfoList GetFriendList() const;
    /// The pending requests, the newest first.
    FriendInfoList GetFriendAskList() const;
    int32_t FriendAskListCount() const;
    std::optional<FriendInfo> GetFrinedInfo(const QString& userKey) const;
    /// The friends whose nickname holds the text, in any letter case.
    FriendInfoList SearchFrinds(const QString& searchText) const;
    bool IsAddable(const QString& userKey) const;

    /// Whether any of these users can still be sent today's chip gift.
    bool IsAllSendNRecvChip(const QStringList& userKeys) const;
    void UpdateDayCnt(const QString& userKey);

    /// By user key. The latest reply that names a user decides the kind of their one entry.
    OrderedMap<QString, FriendInfo> AllFriendInfos;

    // After every reply; a refusal gives an empty list.
    Event<FriendInfoList> onSearchFriend;
    Event<FriendInfoList> onUpdateFriendList;
    Event<FriendInfoList> onUpdateFriendAskList;

private:
    void Awake() override;
    void OnAuth();
    void Store(const FriendInfo& info);

    void OnSearchUser(const Json& reply);
    void OnFriendList(const Json& reply);
    void OnRecvFriendAskList(const Json& reply);
    void OnAddFriendAsk(const Json& reply);
    void OnFriendDel(const Json& reply);
    void OnSendToFriend(const Json& reply);
    void OnFriendAskAllow(const Json& reply);
    void OnFriendAskRefuse(const Json& reply);
};

}  // namespace Corvane
