/*
 * Builds the data of the user, mission, mailbox and chat requests and hands it to SendData. Chat
 * and GoldProfile add the current table on their own, while GetGameTableInfo takes its table from
 * the caller. Some values change form on the way out: ids given as text or Json become integers,
 * and two flags become numbers or enumeration values.
 */
#include "protocol/messages/user.h"

#include "engine/format.h"
#include "foundation/convert.h"
#include "protocol/data_field_define.h"
#include "protocol/request_context.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::USER {

using CommonUtil::ConvertTo;

void AdGetBonus::Send(NetCommon::AD_BONUS_TYPE adType) {
    SendData({{Key::AD_TYPE, adType}});
}

void AvatarSet::Send(int32_t avatar) {
    SendData({{Key::AVATAR, avatar}});
}

void Chat::Send(NetCommon::CHAT_TYPE chatType, int32_t id) {
    // The doubled braces stand for literal ones, so id 5 gives {"id":5}. The result is sent as a
    // text that holds JSON, not as a nested object.
    const QString content = Format(R"({{"id":{0}}})", id);
    // Despite its name, "toUser" is the speaker.
    SendData({{Key::TID, CurrentTableId()},
              {Key::CHATTYPE, chatType},
              {Key::TO_USER, CurrentSender().nick},
              {Key::CONTENT, content}});
}

void CreateNick::Send(const QString& nick) {
    SendData({{Key::NICK, nick}});
}

void GetGameTableInfo::Send(const QString& tid) {
    SendData({{Key::TID, tid}});
}

void GoldProfile::Send(const QString& targetUserkey) {
    SendData({{Key::TID, CurrentTableId()}, {Key::TARGETUSERKEY, ConvertTo<int64_t>(targetUserkey)}});
}

void MissionGetBonus::Send(bool isDaily, const std::vector<int32_t>& midArr) {
    using enum NetCommon::MISSION_TYPE;
    // The flag selects the mission type: true sends day_mission (1), false sends week_mission (2).
    // The ids in midArr must therefore belong to the kind chosen.
    SendData({{Key::M_TYPE, isDaily ? day_mission : week_mission}, {Key::MIDARR, midArr}});
}

void MsgDeleteSingle::Send(int64_t msgID) {
    SendData({{Key::MSG_ID, msgID}});
}

void MsgGetList::Send(int64_t msgID, int32_t listCnt) {
    SendData({{Key::MSG_ID, msgID}, {Key::LIST_CNT, listCnt}});
}

void MsgGetText::Send(int64_t msgID) {
    SendData({{Key::MSG_ID, msgID}});
}

void NickChange::Send(bool isTicket, const QString& nick) {
    SendData({{Key::IS_TICKET, isTicket}, {Key::NICK, nick}});
}

void NickUniqCheck::Send(const QString& nick) {
    SendData({{Key::NICK, nick}});
}

void PutOnGet::Send(int32_t type) {
    SendData({{Key::TYPE, type}});
}

void PutOnSet::Send(int32_t type, const Json& itemId) {
    // Brings the accepted forms of the item down to one 32-bit integer, so the field has the same
    // type however the caller held the id.
    SendData({{Key::TYPE, type}, {Key::ITEMID, ConvertTo<int32_t>(itemId)}});
}

void RecommendAgentReg::Send(const QString& agentCode) {
    SendData({{Key::AGENT_CODE, agentCode}});
}

void SettingSet::Send(bool isPublicProfile, int32_t autoRebuy) {
    // The profile flag goes out as the number 1 or 0, not as a JSON boolean, unlike the ticket
    // flag in NickChange.
    SendData({{Key::IS_PUBLICPROFILE, isPublicProfile ? 1 : 0}, {Key::AUTOREUY, autoRebuy}});
}

void WheelDo::Send(uint32_t pid) {
    SendData({{Key::PID, pid}});
}

}  // namespace Corvane::USER
