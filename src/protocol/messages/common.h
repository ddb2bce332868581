#pragma once

#include <QStringList>

#include "protocol/vantor_protocol.h"

/// The keep-alive, notices, banners, ticket titles and players' profiles.
namespace Corvane::COMMON {

struct BroadcastNotice : ServerPush<BroadcastNotice, STOC::S_BROADCAST_NOTICE> {};

struct AnnounceHome : PlainRequest<AnnounceHome, CTOS::C_ANNOUNCE_HOME, STOC::S_ANNOUNCE_HOME> {};
struct BannerList : PlainRequest<BannerList, CTOS::C_BANNER_LIST, STOC::S_BANNER_LIST> {};
struct TicketTitleList : PlainRequest<TicketTitleList, CTOS::C_TICKET_TITLE_LIST, STOC::S_TICKET_TITLE_LIST> {};

struct AnnounceList : VantorProtocol<AnnounceList, CTOS::C_ANNOUNCE_LIST, STOC::S_ANNOUNCE_LIST> {
    void Send(uint32_t reqPage);
};

struct AnnounceDetail : VantorProtocol<AnnounceDetail, CTOS::C_ANNOUNCE_DETAIL, STOC::S_ANNOUNCE_DETAIL> {
    void Send(uint32_t id);
};

struct LiveWithAlarm : VantorProtocol<LiveWithAlarm, CTOS::C_LIVE_WITH_ALARM, STOC::S_LIVE_WITH_ALARM> {
    /// The tables that the player is at; `std::nullopt` in the lobby, which is not the same as an empty list.
    void Send(const std::optional<QStringList>& tidList);
};

struct UserProfile : VantorProtocol<UserProfile, CTOS::C_USER_PROFILE, STOC::S_USER_PROFILE> {
    void Send(const QString& targetUserkey);
};

}  // namespace Corvane::COMMON
