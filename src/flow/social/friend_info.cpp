/*
 * Builds FriendInfo records from three kinds of server entry, and answers which of them count as
 * friends or as open requests. Each builder sets InfoType, and both tests check it first, since
 * State alone does not tell a friend from a request.
 */
#include "flow/social/friend_info.h"

#include "flow/replies.h"

namespace Corvane {
namespace {

using CommonDefine::AvatarID;
using NetCommon::FRIEND_STATE;

constexpr TimeSpan kRequestLife = 7 * CommonDefine::Day;

}  // namespace

FriendInfo FriendInfo::FriendInfoBySearchUser(const Json& user) {
    return {.InfoType = Type::SearchUser,
            .UserKey = FieldOf<QString>(user, "userkey"),
            .Nick = FieldOf<QString>(user, "nick"),
            .Avatar = FieldOf<AvatarID>(user, "avata"),
            .IsPublicProfile = FieldOf<bool>(user, "isPublicProfile")};
}

FriendInfo FriendInfo::FriendInfoByFriendList(const Json& entry) {
    return {.InfoType = Type::FriendList,
            .FID = FieldOf<uint32_t>(entry, "fid"),
            .UserKey = FieldOf<QString>(entry, "f_userkey"),
            .Nick = FieldOf<QString>(entry, "f_nick"),
            .Avatar = FieldOf<AvatarID>(entry, "avata"),
            .State = FieldOf<FRIEND_STATE>(entry, "state"),
            .Recved = FieldOf<NetCommon::FRIEND_RECVED>(entry, "recved"),
            .DayCnt = FieldOf<uint16_t>(entry, "dayCnt")};
}

// The id comes from frid, not fid. The expiry is worked out here: a request made on a Monday at
// 10:00 ends seven days later, the next Monday at 10:00.
FriendInfo FriendInfo::FriendInfoByRecvFriendAskList(const Json& entry) {
    return {.InfoType = Type::RecvFriendAskList,
            .FID = FieldOf<uint32_t>(entry, "frid"),
            .UserKey = FieldOf<QString>(entry, "req_userkey"),
            .Nick = FieldOf<QString>(entry, "req_nick"),
            .Avatar = FieldOf<AvatarID>(entry, "avata"),
            .State = FieldOf<FRIEND_STATE>(entry, "state"),
            .ReqDate = FieldOf<QString>(entry, "reqDate"),
            .ExpiredDate = FieldOf<DateTime>(entry, "reqDate") + kRequestLife};
}

// An entry of the friend list counts when its state is allowed, or when Recved is ask_recver
// whatever the state, so even a refused state can pass.
bool FriendInfo::IsFriend() const {
    return InfoType == Type::FriendList &&
           (State == FRIEND_STATE::allowed || Recved == NetCommon::FRIEND_RECVED::ask_recver);
}

bool FriendInfo::IsPendingRequest() const {
    return InfoType == Type::RecvFriendAskList && State == FRIEND_STATE::init;
}

QString FriendInfo::ToString() const {
    return Format("FID:{0}, UserKey:{1}, Nick:{2}", FID, UserKey, Nick);
}

}  // namespace Corvane
