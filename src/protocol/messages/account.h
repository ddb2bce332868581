#pragma once

#include "protocol/vantor_protocol.h"

/// Signing in to the game server, the account's life, and the server's kick.
namespace Corvane::ACCOUNT {

struct Destory : ServerPush<Destory, STOC::S_DESTORY> {};

struct GetUserInfo : PlainRequest<GetUserInfo, CTOS::C_GET_USER_INFO, STOC::S_GET_USER_INFO> {};
struct DeleteAccount : PlainRequest<DeleteAccount, CTOS::C_DELETE_ACCOUNT, STOC::S_DELETE_ACCOUNT> {};
struct GetLoseChipInfo : PlainRequest<GetLoseChipInfo, CTOS::C_GET_LOSE_CHIP_INFO, STOC::S_GET_LOSE_CHIP_INFO> {};

struct Login : VantorProtocol<Login, CTOS::C_LOGIN, STOC::S_LOGIN> {
    void Send();
    /// Under another id, and without the device record.
    void Send(const QString& uuid);
};

struct Auth : VantorProtocol<Auth, CTOS::C_AUTH, STOC::S_AUTH> {
    void Send();
};

struct CreateAccount : VantorProtocol<CreateAccount, CTOS::C_CREATE_ACCOUNT, STOC::S_CREATE_ACCOUNT> {
    void Send();
};

struct SetLoseChipInfo : VantorProtocol<SetLoseChipInfo, CTOS::C_SET_LOSE_CHIP_INFO, STOC::S_SET_LOSE_CHIP_INFO> {
    void Send(uint16_t limitChipID);
};

struct SetSelfBlock : VantorProtocol<SetSelfBlock, CTOS::C_SET_SELF_BLOCK, STOC::S_SET_SELF_BLOCK> {
    void Send(uint16_t blockDay);
};

}  // namespace Corvane::ACCOUNT
