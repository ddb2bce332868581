/*
 * Builds the bodies of the friend requests, each from its own arguments alone, without reading the
 * current sender.
 */
#include "protocol/messages/friend.h"

#include "foundation/convert.h"
#include "protocol/data_field_define.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::FRIEND {

using CommonUtil::ConvertTo;

// The key is text on the client's side but travels as a signed 64-bit number.
void AddFriendAsk::Send(const QString& targetUserkey) {
    SendData({{Key::TARGETUSERKEY, ConvertTo<int64_t>(targetUserkey)}});
}

void FriendAskAllow::Send(uint32_t frid) {
    SendData({{Key::FRID, frid}});
}

void FriendAskRefuse::Send(uint32_t frid) {
    SendData({{Key::FRID, frid}});
}

void FriendDel::Send(uint32_t fid) {
    SendData({{Key::FID, fid}});
}

void GameCreate::Send(int32_t cid) {
    SendData({{Key::CID, cid}});
}

// The pass travels as an unsigned 32-bit number, so the caller's text has to be numeric.
void GameJoin::Send(const QString& pass, bool bRestore) {
    SendData({{Key::PASS, ConvertTo<uint32_t>(pass)}, {Key::RESTORE, bRestore}});
}

void SearchUser::Send(const QString& nick) {
    SendData({{Key::NICK, nick}});
}

void SendToFriend::Send(uint32_t fid) {
    SendData({{Key::FID, fid}});
}

}  // namespace Corvane::FRIEND
