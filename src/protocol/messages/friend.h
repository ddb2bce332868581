/*
 * Declares the friend messages, each type tying a request code to the code of its reply. Those
 * built on PlainRequest declare no Send of their own, while the others declare one that takes the
 * fields of the body. Two kinds of id are in use, `frid` for answering requests and `fid` for
 * friends, and both are uint32_t, so the compiler will not notice a mix-up.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// The friend list, friend requests and friend tables.
namespace Corvane::FRIEND {

// Answers in bulk, so unlike FriendAskAllow it names no `frid`.
struct FriendAskAllowAll : PlainRequest<FriendAskAllowAll, CTOS::C_FRIEND_ASK_ALLOW_ALL, STOC::S_FRIEND_ASK_ALLOW_ALL> {
};
struct FriendAskRefuseAll
    : PlainRequest<FriendAskRefuseAll, CTOS::C_FRIEND_ASK_REFUSE_ALL, STOC::S_FRIEND_ASK_REFUSE_ALL> {};
struct FriendList : PlainRequest<FriendList, CTOS::C_FRIEND_LIST, STOC::S_FRIEND_LIST> {};
struct RecvFriendAskList : PlainRequest<RecvFriendAskList, CTOS::C_RECV_FRIEND_ASK_LIST, STOC::S_RECV_FRIEND_ASK_LIST> {
};

struct AddFriendAsk : VantorProtocol<AddFriendAsk, CTOS::C_ADD_FRIEND_ASK, STOC::S_ADD_FRIEND_ASK> {
    void Send(const QString& targetUserkey);
};

struct FriendAskAllow : VantorProtocol<FriendAskAllow, CTOS::C_FRIEND_ASK_ALLOW, STOC::S_FRIEND_ASK_ALLOW> {
    void Send(uint32_t frid);
};

struct FriendAskRefuse : VantorProtocol<FriendAskRefuse, CTOS::C_FRIEND_ASK_REFUSE, STOC::S_FRIEND_ASK_REFUSE> {
    void Send(uint32_t frid);
};

// Takes a `fid`, not the `frid` used to answer a request.
struct FriendDel : VantorProtocol<FriendDel, CTOS::C_FRIEND_DEL, STOC::S_FRIEND_DEL> {
    void Send(uint32_t fid);
};

struct GameCreate : VantorProtocol<GameCreate, CTOS::C_FRIEND_GAME_CREATE, STOC::S_FRIEND_GAME_CREATE> {
    void Send(int32_t cid);
};

// `bRestore` is sent even when the caller leaves it out, and then it is false.
struct GameJoin : VantorProtocol<GameJoin, CTOS::C_FRIEND_GAME_JOIN, STOC::S_FRIEND_GAME_JOIN> {
    void Send(const QString& pass, bool bRestore = false);
};

struct SearchUser : VantorProtocol<SearchUser, CTOS::C_SEARCH_USER, STOC::S_SEARCH_USER> {
    void Send(const QString& nick);
};

struct SendToFriend : VantorProtocol<SendToFriend, CTOS::C_SEND_TO_FRIEND, STOC::S_SEND_TO_FRIEND> {
    void Send(uint32_t fid);
};

}  // namespace Corvane::FRIEND
