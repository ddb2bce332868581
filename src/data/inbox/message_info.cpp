#include "data/inbox/message_info.h"

#include "data/fields.h"
#include "data/server_info.h"
#include "data/texts/time_text.h"

namespace Corvane::DataPool {

namespace {

using CommonUtil::UtcText;

QString KeyOf(MsgType type, int64_t id) {
    return Format("{0}.{1}", type, id);
}

}  // namespace

QString IMsgInfo::GetMsgID() const {
    return KeyOf(Type, ID);
}

SystemMsg::SystemMsg(const Json& entry) : IMsgInfo(MsgType::System) {
    const Fields fields(entry);
    fields.Read("msg_id", ID);
    fields.Read("recvDate", RecvDate);
    fields.Read("expireDate", ExpireDate);
    fields.Read("title", Title);
    fields.Read("state", Read);
}

QString SystemMsg::ToString() const {
    return Format("SystemMsg Type: {0} ID: {1} Title: {2} RecvDate: {3} ExpireTime: {4}", Type, ID, Title,
                  UtcText(RecvDate), UtcText(ExpireDate));
}

QString FriendAskMsg::ToString() const {
    return Format("FriendAskMsg Type: {0} ID: {1} RecvDate: {2} ExpireTime: {3} UserKey: {4} Nick: {5} Avatar: {6}",
                  Type, ID, UtcText(RecvDate), UtcText(ExpireDate), UserKey, Nick, Avatar);
}

void MessageInfo::SetSystemMsgList(const Json& list) {
    for (const Json& entry : list) {
        const auto message = std::make_shared<SystemMsg>(entry);
        MsgInfos.Set(message->GetMsgID(), message);
    }
    SortAndAnnounce();
}

void MessageInfo::SetFriendAskMsgList(const std::vector<FriendAskMsg>& list) {
    MsgInfos.RemoveIf([](const auto& message) { return message->Type == MsgType::FriendAsk; });
    for (const FriendAskMsg& request : list) MsgInfos.Add(request.GetMsgID(), std::make_shared<FriendAskMsg>(request));
    SortAndAnnounce();
}

void MessageInfo::SortAndAnnounce() {
    Messages messages = MsgInfos.ToList();
    std::ranges::stable_sort(messages, [](const auto& a, const auto& b) {
        return std::tie(a->Type, b->RecvDate) < std::tie(b->Type, a->RecvDate);
    });
    MsgInfos.Clear();
    for (const auto& message : messages) MsgInfos.Add(message->GetMsgID(), message);
    OnUpdateMsgInfoList.Raise(MsgInfoList());
}

std::shared_ptr<SystemMsg> MessageInfo::SetSystemMsgContents(const Json& msgInfo) {
    const Fields fields(msgInfo);
    const auto message = GetSystemMsg(fields.Get<int64_t>("msg_id"));
    if (!message) return nullptr;
    fields.Read("msg_text", message->Contents);
    message->Read = true;
    OnUpdateSystemMsgState.Raise();
    return message;
}

std::shared_ptr<SystemMsg> MessageInfo::GetSystemMsg(int64_t id) const {
    return std::static_pointer_cast<SystemMsg>(MsgInfos.ValueOr(KeyOf(MsgType::System, id)));
}

bool MessageInfo::TryGetSystemMsgContents(int64_t id, QString& contents) const {
    const auto message = GetSystemMsg(id);
    contents = message ? message->Contents : QString();
    return !contents.isEmpty();
}

MessageInfo::Messages MessageInfo::MsgInfoList() const {
    const DateTime now = ServerInfo::Instance().ServerTimeNow();
    Messages messages = MsgInfos.ToList();
    std::erase_if(messages, [now](const auto& message) { return message->ExpireDate < now; });
    return messages;
}

int32_t MessageInfo::MsgCount() const {
    return std::ranges::count_if(MsgInfoList(), [](const auto& message) {
        return message->Type == MsgType::FriendAsk || !static_cast<const SystemMsg&>(*message).Read;
    });
}

int32_t MessageInfo::CountOf(MsgType type) const {
    return std::ranges::count(MsgInfoList(), type, &IMsgInfo::Type);
}

int64_t MessageInfo::SystemMsgLastID() const {
    int64_t last = 0;
    for (const auto& message : MsgInfoList()) {
        if (message->Type == MsgType::System) last = std::max(last, message->ID);
    }
    return last;
}

}  // namespace Corvane::DataPool
