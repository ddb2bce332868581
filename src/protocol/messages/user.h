/*
 * Declares the requests about the player's own account, items, missions and mailbox, plus table
 * chat, each bound to its client and server codes. Requests without fields derive from
 * PlainRequest; the others derive from VantorProtocol and declare a Send that user.cpp implements.
 * No pushes are declared here.
 */
#pragma once

#include "protocol/vantor_protocol.h"

/// The player's own nickname, settings, items, missions and mailbox, and table chat.
namespace Corvane::USER {

struct AdBonusInfo : PlainRequest<AdBonusInfo, CTOS::C_AD_BONUS_INFO, STOC::S_AD_BONUS_INFO> {};
struct GetMyInTableInfoList
    : PlainRequest<GetMyInTableInfoList, CTOS::C_GET_MY_IN_TABLE_INFO_LIST, STOC::S_GET_MY_IN_TABLE_INFO_LIST> {};
struct GetUserWeekRakebackHistList : PlainRequest<GetUserWeekRakebackHistList, CTOS::C_GET_USER_WEEK_RAKEBACK_HIST_LIST,
                                                  STOC::S_GET_USER_WEEK_RAKEBACK_HIST_LIST> {};
struct ItemList : PlainRequest<ItemList, CTOS::C_USER_ITEM_LIST, STOC::S_USER_ITEM_LIST> {};
struct MissionList : PlainRequest<MissionList, CTOS::C_MISSION_LIST, STOC::S_MISSION_LIST> {};
struct SettingGet : PlainRequest<SettingGet, CTOS::C_USER_SETTING_GET, STOC::S_USER_SETTING_GET> {};
struct TicketItemList : PlainRequest<TicketItemList, CTOS::C_USER_TICKET_ITEM_LIST, STOC::S_USER_TICKET_ITEM_LIST> {};

struct AdGetBonus : VantorProtocol<AdGetBonus, CTOS::C_AD_GET_BONUS, STOC::S_AD_GET_BONUS> {
    void Send(NetCommon::AD_BONUS_TYPE adType);
};

// The codes are spelled AVATA, so a search for AVATAR won't find them.
struct AvatarSet : VantorProtocol<AvatarSet, CTOS::C_USER_AVATA_SET, STOC::S_USER_AVATA_SET> {
    void Send(int32_t avatar);
};

// The caller gives only the kind of chat and an id; the table and the speaker's nickname are added
// when sending. Free text can't be sent this way.
struct Chat : VantorProtocol<Chat, CTOS::C_CHAT, STOC::S_CHAT> {
    void Send(NetCommon::CHAT_TYPE chatType, int32_t id);
};

struct CreateNick : VantorProtocol<CreateNick, CTOS::C_USER_CREATE_NICK, STOC::S_USER_CREATE_NICK> {
    void Send(const QString& nick);
};

struct GetGameTableInfo : VantorProtocol<GetGameTableInfo, CTOS::C_GET_GAME_TABLE_INFO, STOC::S_GET_GAME_TABLE_INFO> {
    void Send(const QString& tid);
};

// The key is given as text and sent as a 64-bit integer, so it must be a number that fits that
// range.
struct GoldProfile : VantorProtocol<GoldProfile, CTOS::C_GOLD_PROFILE, STOC::S_GOLD_PROFILE> {
    void Send(const QString& targetUserkey);
};

struct MissionGetBonus : VantorProtocol<MissionGetBonus, CTOS::C_MISSION_GET_BONUS, STOC::S_MISSION_GET_BONUS> {
    void Send(bool isDaily, const std::vector<int32_t>& midArr);
};

struct MsgDeleteSingle : VantorProtocol<MsgDeleteSingle, CTOS::C_MSG_DELETE_SINGLE, STOC::S_MSG_DELETE_SINGLE> {
    void Send(int64_t msgID);
};

// Send(0) asks for the newest 10 messages, and Send(id, 20) for up to 20 after the given one. To
// page on, pass the id of the last message received.
struct MsgGetList : VantorProtocol<MsgGetList, CTOS::C_MSG_GET_LIST, STOC::S_MSG_GET_LIST> {
    /// The page after that message; 0 for the newest page.
    void Send(int64_t msgID, int32_t listCnt = 10);
};

struct MsgGetText : VantorProtocol<MsgGetText, CTOS::C_MSG_GET_TEXT, STOC::S_MSG_GET_TEXT> {
    void Send(int64_t msgID);
};

struct NickChange : VantorProtocol<NickChange, CTOS::C_USER_NICK_CHANGE, STOC::S_USER_NICK_CHANGE> {
    void Send(bool isTicket, const QString& nick);
};

// Carries the same single field as CreateNick under another code. It reserves nothing by itself on
// this side, so a later CreateNick or NickChange can still be answered with an error.
struct NickUniqCheck : VantorProtocol<NickUniqCheck, CTOS::C_USER_NICK_UNIQ_CHECK, STOC::S_USER_NICK_UNIQ_CHECK> {
    void Send(const QString& nick);
};

struct PutOnGet : VantorProtocol<PutOnGet, CTOS::C_USER_PUT_ON_GET, STOC::S_USER_PUT_ON_GET> {
    /// Type 1 is the card back.
    void Send(int32_t type = 1);
};

struct PutOnSet : VantorProtocol<PutOnSet, CTOS::C_USER_PUT_ON_SET, STOC::S_USER_PUT_ON_SET> {
    /// The item may be a number, a text or an enumeration.
    void Send(int32_t type, const Json& itemId);
};

struct RecommendAgentReg : VantorProtocol<RecommendAgentReg, CTOS::C_RECOMMEND_AGENT_REG, STOC::S_RECOMMEND_AGENT_REG> {
    void Send(const QString& agentCode);
};

// Both settings go out together, so a caller changing one must pass the present value of the other
// too.
struct SettingSet : VantorProtocol<SettingSet, CTOS::C_USER_SETTING_SET, STOC::S_USER_SETTING_SET> {
    void Send(bool isPublicProfile, int32_t autoRebuy);
};

// The pid is a plain number here, while RefillFreeMoney in shop.h sends a PROPERTY_TYPE under the
// same key.
struct WheelDo : VantorProtocol<WheelDo, CTOS::C_WHEEL_DO, STOC::S_WHEEL_DO> {
    void Send(uint32_t pid);
};

}  // namespace Corvane::USER
