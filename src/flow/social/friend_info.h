#pragma once

#include "foundation/common_define.h"
#include "platform/json.h"
#include "protocol/net_common.h"

namespace Corvane {

/// Another user: a friend, somebody who has asked to become one, or a search result.
struct FriendInfo {
    CORVANE_NESTED_ENUM(Type, int32_t, SearchUser, FriendList, RecvFriendAskList);

    // A key that the record lacks leaves its field at the default.
    static FriendInfo FriendInfoBySearchUser(const Json& user);
    static FriendInfo FriendInfoByFriendList(const Json& entry);
    static FriendInfo FriendInfoByRecvFriendAskList(const Json& entry);

    bool IsFriend() const;
    /// Expired or not.
    bool IsPendingRequest() const;
    void UpdateDayCnt() { DayCnt = 1; }
    QString ToString() const;

    Type InfoType = Type::SearchUser;
    /// The friendship's id, or the request's.
    uint32_t FID = 0;
    QString UserKey;
    QString Nick;
    CommonDefine::AvatarID Avatar{};
    NetCommon::FRIEND_STATE State{};
    NetCommon::FRIEND_RECVED Recved{};
    /// 0 while today's chip gift is still open.
    uint16_t DayCnt = 0;
    /// As it was received.
    QString ReqDate;
    DateTime ExpiredDate = kMinDateTime;
    bool IsPublicProfile = false;
};

using FriendInfoList = std::vector<FriendInfo>;

}  // namespace Corvane
