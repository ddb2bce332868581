#pragma once

#include "protocol/vantor_protocol.h"

/// The hand history and the favourite hands.
namespace Corvane::RECORD {

struct HandUserFavoriteList
    : PlainRequest<HandUserFavoriteList, CTOS::C_HAND_USER_FAVORITE_LIST, STOC::S_HAND_USER_FAVORITE_LIST> {};
struct HandUserSummary : PlainRequest<HandUserSummary, CTOS::C_HAND_USER_SUMMARY, STOC::S_HAND_USER_SUMMARY> {};

struct HandInfoPage : VantorProtocol<HandInfoPage, CTOS::C_HAND_INFO_PAGE, STOC::S_HAND_INFO_PAGE> {
    void Send(const QString& gameid);
};

struct HandUserFavoriteDel
    : VantorProtocol<HandUserFavoriteDel, CTOS::C_HAND_USER_FAVORITE_DEL, STOC::S_HAND_USER_FAVORITE_DEL> {
    /// The favourite's text exactly as the server sent it: it is matched byte for byte.
    void Send(const QString& remove);
};

struct HandUserFavoriteReg
    : VantorProtocol<HandUserFavoriteReg, CTOS::C_HAND_USER_FAVORITE_REG, STOC::S_HAND_USER_FAVORITE_REG> {
    void Send(const QString& info);
};

struct HandUserList : VantorProtocol<HandUserList, CTOS::C_HAND_USER_LIST, STOC::S_HAND_USER_LIST> {
    void Send(const QString& cuid);
};

}  // namespace Corvane::RECORD
